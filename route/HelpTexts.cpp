// SPDX-License-Identifier: GPL-3.0-or-later
#include "route/HelpTexts.h"

#include <QStringList>

namespace route {

namespace {

// Without an address there is nowhere to write to: the sentence that would end on it is left out.
bool hasAddress(const QString &contact)
{
    return !contact.trimmed().isEmpty();
}

} // namespace

QString helpText(const QString &contact)
{
    QStringList lines = {
        QStringLiteral(" Bienvenue !"),
        QString(),
        QStringLiteral(" 1) Commande NEW :  Rentrez le nombre de points."),
        QStringLiteral(" 2) Rentrez dans la grille les noms et les valeurs altitude et distance."),
        QStringLiteral(" 3) Cliquez sur le bouton Traçé "),
        QStringLiteral(" 4) Cliquer sur Copier pour copier l'image dans le Presse-Papier."),
        QStringLiteral(" Les coches noms, % et points affichent ou non les valeurs."),
        QString(),
        QStringLiteral(" 5) Cliquez ensuite sur Enregistrer, pour sauvegarder votre itinéraire"),
        QString(),
        QStringLiteral(" Le menu reprend les boutons : Fichier (Ouvrir GPX... Ctrl+O, Enregistrer Ctrl+S,"),
        QStringLiteral(" Imprimer la fiche... Ctrl+P, Quitter Ctrl+Q), Itinéraire (Nouveau Ctrl+N, Tracer F5,"
                       " Retour),"),
        QStringLiteral(" Affichage (Taille de l'affichage) et Aide (F1). Fichier > Fichiers récents"),
        QStringLiteral(" rouvre l'un des 8 derniers ouverts : traces GPX et itinéraires de la bibliothèque."),
    };
    if (hasAddress(contact)) {
        lines << QString()
              << QStringLiteral(" Pour connaître le mot de passe des commandes Supprimer et Renommer,")
              << QStringLiteral(" ou, pour me signaler une erreur:")
              << QStringLiteral(" Envoyez-moi un e-mail à ") + contact;
    }
    lines << QString() << QString() << QStringLiteral(" Bonne utilisation ! Orvel 04/01/2001");
    return lines.join(u'\n');
}

QString licenceNotice(const QString &contact)
{
    QStringList lines = {
        QStringLiteral(" Ce programme est un logiciel libre."),
        QStringLiteral(" Vous pouvez l'utiliser, le copier, le modifier et le redistribuer librement,"),
        QStringLiteral(" à condition de conserver cette notice."),
        QStringLiteral(" Il est fourni tel quel, sans aucune garantie."),
    };
    if (hasAddress(contact))
        lines << QString() << QStringLiteral(" Contact : ") + contact;
    return lines.join(u'\n');
}

} // namespace route
