// SPDX-License-Identifier: GPL-3.0-or-later
#include "route/HelpTexts.h"

#include <QtTest>

using namespace route;

namespace {

const QStringList helpHead = {
    " Bienvenue !",
    "",
    " 1) Commande NEW :  Rentrez le nombre de points.",
    " 2) Rentrez dans la grille les noms et les valeurs altitude et distance.",
    " 3) Cliquez sur le bouton Traçé ",
    " 4) Cliquer sur Copier pour copier l'image dans le Presse-Papier.",
    " Les coches noms, % et points affichent ou non les valeurs.",
    "",
    " 5) Cliquez ensuite sur Enregistrer, pour sauvegarder votre itinéraire",
    "",
    " Le menu reprend les boutons : Fichier (Ouvrir GPX... Ctrl+O, Enregistrer Ctrl+S,",
    " Imprimer la fiche... Ctrl+P, Quitter Ctrl+Q), Itinéraire (Nouveau Ctrl+N, Tracer F5, Retour),",
    " Affichage (Taille de l'affichage) et Aide (F1). Fichier > Fichiers récents",
    " rouvre l'un des 8 derniers ouverts : traces GPX et itinéraires de la bibliothèque.",
};
const QStringList helpTail = {"", "", " Bonne utilisation ! Orvel 04/01/2001"};

const QStringList licenceHead = {
    " Ce programme est un logiciel libre.",
    " Vous pouvez l'utiliser, le copier, le modifier et le redistribuer librement,",
    " à condition de conserver cette notice.",
    " Il est fourni tel quel, sans aucune garantie.",
};

} // namespace

// The help and licence boxes, with and without a contact address.
class TestHelpTexts : public QObject
{
    Q_OBJECT

private slots:
    void notices_data()
    {
        QTest::addColumn<QString>("contact");
        QTest::addColumn<QStringList>("help");
        QTest::addColumn<QStringList>("licence");

        QTest::newRow("address")
            << "orvel@example.org"
            << helpHead +
                   QStringList{
                       "",
                       " Pour connaître le mot de passe des commandes Supprimer et Renommer,",
                       " ou, pour me signaler une erreur:",
                       " Envoyez-moi un e-mail à orvel@example.org",
                   } +
                   helpTail
            << licenceHead + QStringList{"", " Contact : orvel@example.org"};
        // No sentence ends on an address that is not there.
        QTest::newRow("no address") << "" << helpHead + helpTail << licenceHead;
        QTest::newRow("blank address") << "  " << helpHead + helpTail << licenceHead;
    }
    void notices()
    {
        QFETCH(QString, contact);
        QFETCH(QStringList, help);
        QFETCH(QStringList, licence);
        QCOMPARE(helpText(contact), help.join('\n'));
        QCOMPARE(licenceNotice(contact), licence.join('\n'));
    }
};

QTEST_GUILESS_MAIN(TestHelpTexts)
#include "tst_helptexts.moc"
