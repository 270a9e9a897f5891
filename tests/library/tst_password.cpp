// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/QSettingsStore.h"
#include "library/Password.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace library;

// Exercises password checking from the bare comparison up to the settings file. The matching tests
// hand passwordMatches a candidate and a stored text: nothing stored means the built-in default, a
// readable hash means its own password, and damaged text or a count out of bounds accepts nothing.
// The last two slots go through a QSettingsStore on a temporary ini file. The hashing library's
// file name and the default locale are shared by the whole process, so a slot that changes one has
// to set it again for what runs after it.
class TestPassword : public QObject
{
    Q_OBJECT

private slots:
    // A null stored text stands for no password chosen. The match is exact: Tobrel fails on its
    // capital, and a trailing blank is not trimmed away.
    void defaultWhileNoneStored_data()
    {
        QTest::addColumn<QString>("candidate");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("right") << "tobrel" << true;
        QTest::newRow("wrong case") << "Tobrel" << false;
        QTest::newRow("longer") << "tobrel " << false;
        QTest::newRow("cancelled") << "" << false;
    }

    void defaultWhileNoneStored()
    {
        QFETCH(QString, candidate);
        QTEST(passwordMatches(candidate, QString()), "accepted");
    }

    void storedHash_data()
    {
        QTest::addColumn<QString>("candidate");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("right") << "Mont Blanc ô" << true;
        QTest::newRow("wrong") << "Mont Blanc o" << false;
        QTest::newRow("the default no more") << "tobrel" << false;
        QTest::newRow("cancelled") << "" << false;
    }

    void storedHash()
    {
        QFETCH(QString, candidate);
        // Each row hashes afresh at the lowest allowed count, which keeps the work short; the
        // prefix checked next shows the scheme and that count in plain digits, ahead of the salt.
        const QString stored = hashPassword(QStringLiteral("Mont Blanc ô"), MinPasswordIterations);
        QVERIFY(stored.startsWith(QStringLiteral("pbkdf2-sha256$100000$")));
        QTEST(passwordMatches(candidate, stored), "accepted");
    }

    // PBKDF2-HMAC-SHA256 keys worked out by Python's hashlib, at the lowest
    // count of iterations allowed and at the program's own count (non-ASCII
    // password): stored hashes are read as any PBKDF2 writes them.
    void knownHashes_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("stored");
        QTest::newRow("lowest count")
            << "passwd"
            << "pbkdf2-sha256$100000$c2FsdA==$FTYaEunN9UYmLUaP6EsDqb3B5xG5nQQp25+NkWflI2Y=";
        QTest::newRow("the program's count, non-ASCII")
            << "Mont Blanc ô"
            << "pbkdf2-sha256$310000$Nq6UbPQGFbdEA73xXtBJkA==$qolRGAsh/qAP2PNgWd0TunCYhkQ/jG0keXgfVBurWZk=";
    }

    void knownHashes()
    {
        QFETCH(QString, password);
        QFETCH(QString, stored);
        QVERIFY(storedPasswordProblem(stored).isEmpty());
        QVERIFY(passwordMatches(password, stored));
        QVERIFY(!passwordMatches(password + u'x', stored));
        QString otherHash = stored;
        // The text ends with one = of base 64 padding, so the character at size - 2 is the last
        // that carries key bits. The rows end in Y= and k=, and both letters become A: the text
        // stays well formed, so the refusal comes from comparing keys and not from parsing.
        otherHash[otherHash.size() - 2] = otherHash.at(otherHash.size() - 2) == u'A' ? u'B' : u'A';
        QVERIFY(!passwordMatches(password, otherHash));
    }

    // The same password and count give two different texts, since each call draws its own salt. A
    // password can therefore not be checked by hashing it again and comparing the texts.
    void saltIsRandom()
    {
        QVERIFY(hashPassword(QStringLiteral("x"), MinPasswordIterations) !=
                hashPassword(QStringLiteral("x"), MinPasswordIterations));
    }

    // The counts of 1000 are also below the minimum, yet the message expected is the one for
    // unreadable text: a malformed text is reported as such whatever its count.
    void damagedStoredTextAcceptsNothing_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("clear text") << "tobrel";
        QTest::newRow("other scheme") << "md5$1000$c2FsdA==$aGFzaA==";
        QTest::newRow("no iterations") << "pbkdf2-sha256$$c2FsdA==$aGFzaA==";
        QTest::newRow("bad base 64") << "pbkdf2-sha256$1000$***$***";
        QTest::newRow("short hash") << "pbkdf2-sha256$1000$c2FsdA==$aGFzaA==";
    }

    void damagedStoredTextAcceptsNothing()
    {
        QFETCH(QString, stored);
        // Refused even in the row where the stored text is tobrel itself: damaged text neither
        // falls back to the default nor is compared as clear text. The next check offers each
        // stored text as its own password for the same reason.
        QVERIFY(!passwordMatches(QStringLiteral("tobrel"), stored));
        QVERIFY(!passwordMatches(stored, stored));
        QCOMPARE(
            storedPasswordProblem(stored),
            QStringLiteral("Le mot de passe enregistré dans les réglages de Tracelia est illisible. Aucun "
                           "mot de passe n'est accepté : effacez le mot de passe des réglages de Tracelia "
                           "pour revenir au mot de passe d'origine."));
    }

    // The highest count is still checked (hashlib's key; not worked out here,
    // it takes seconds).
    void highestCountIsUsable()
    {
        QVERIFY(
            storedPasswordProblem(
                QStringLiteral("pbkdf2-sha256$2000000$TmFDbA==$QoUNPOZ5oPTm1qtMyT5xixAKzUQ0G3b9JE59TPKyF0Q="))
                .isEmpty());
    }

    // Right hashes (the first two from RFC 7914, section 11, the others from
    // Python's hashlib) with a count of iterations out of bounds accept
    // nothing, are not worked out, and say why with the count.
    void iterationsOutOfBounds_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("count");
        QTest::newRow("one round") << "passwd"
                                   << "pbkdf2-sha256$1$c2FsdA==$VawEblbjCJ/sFpHCJUS2BflBhSFt3gRl5oudV8INrLw="
                                   << "1";
        QTest::newRow("80 000") << "Password"
                                << "pbkdf2-sha256$80000$TmFDbA==$TdzY9guYviGDDO5e8icB+WQaRBjQTAQUrv8Ih2s0q1Y="
                                << "80\u202F000";
        QTest::newRow("one below")
            << "tobrel"
            << "pbkdf2-sha256$99999$c2VsIGRlIG1lcg==$z/P+JScpQBdz8EUMLFhzwsGhTRUTntaBFAuMaMwy8gg="
            << "99\u202F999";
        // With 99999 refused above and 2000001 here, while 100000 and 2000000 pass in the tests
        // before, both bounds belong to the allowed range.
        QTest::newRow("one above")
            << "tobrel"
            << "pbkdf2-sha256$2000001$c2VsIGRlIG1lcg==$1KH2hhe6lb2NrgkNdSh87FWl6BOAA8hwFV+r2AwcwdM="
            << "2\u202F000\u202F001";
        // Worked out, these would hold the program for minutes, or for hours.
        QTest::newRow("a billion")
            << "tobrel"
            << "pbkdf2-sha256$1000000000$c2VsIGRlIG1lcg==$1KH2hhe6lb2NrgkNdSh87FWl6BOAA8hwFV+r2AwcwdM="
            << "1\u202F000\u202F000\u202F000";
        // Cut to 32 bits, 9000000000 would wrap to 410065408 and the message would name that
        // number. The expected text holds the count in full, so it has to be read in a wider type.
        QTest::newRow("past a 32-bit count")
            << "tobrel"
            << "pbkdf2-sha256$9000000000$c2VsIGRlIG1lcg==$1KH2hhe6lb2NrgkNdSh87FWl6BOAA8hwFV+r2AwcwdM="
            << "9\u202F000\u202F000\u202F000";
        QTest::newRow("negative")
            << "tobrel"
            << "pbkdf2-sha256$-5$c2VsIGRlIG1lcg==$1KH2hhe6lb2NrgkNdSh87FWl6BOAA8hwFV+r2AwcwdM="
            << "-5";
    }
    void iterationsOutOfBounds()
    {
        QFETCH(QString, password);
        QFETCH(QString, stored);
        QFETCH(QString, count);
        // The expected texts group thousands with U+202F, the French separator, so the default
        // locale has to be French before the message is made.
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        QVERIFY(!passwordMatches(password, stored));
        QCOMPARE(storedPasswordProblem(stored),
                 QStringLiteral(
                     "Le mot de passe enregistré dans les réglages de Tracelia est refusé : il demande ") +
                     count +
                     QStringLiteral(
                         " itérations de calcul, hors des limites de 100\u202F000 à 2\u202F000\u202F000. "
                         "Aucun mot de passe n'est accepté : effacez le mot de passe des réglages de "
                         "Tracelia pour revenir au mot de passe d'origine."));
        QLocale::setDefault(QLocale::c());
    }

    // Checks the results, not the time taken: a prefix is unequal to the longer text, and two
    // empty arrays are equal.
    void constantTimeComparison()
    {
        QVERIFY(constantTimeEqual("abc", "abc"));
        QVERIFY(!constantTimeEqual("abc", "abd"));
        QVERIFY(!constantTimeEqual("abc", "ab"));
        QVERIFY(constantTimeEqual(QByteArray(), QByteArray()));
    }

    void settingsFileHoldsNoClearPassword()
    {
        QTemporaryDir dir;
        const QString ini = dir.filePath(QStringLiteral("tracelia.ini"));
        {
            // The store lives only in this block, so it is gone before the file is opened, and the
            // bytes read are what it left on disk.
            core::QSettingsStore settings(ini);
            QVERIFY(checkPassword(settings, QStringLiteral("tobrel")));
            QVERIFY(storedPasswordProblem(settings).isEmpty());
            QVERIFY(storePassword(settings, QStringLiteral("Secret-42")));
            QVERIFY(checkPassword(settings, QStringLiteral("Secret-42")));
            QVERIFY(!checkPassword(settings, QStringLiteral("tobrel")));
        }
        QFile file(ini);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.contains("pbkdf2-sha256"));
        QVERIFY(!bytes.contains("Secret-42"));
        // Base 64 and hex can be turned back without a key, so either would give the password away
        // like clear text.
        QVERIFY(!bytes.contains(QByteArray("Secret-42").toBase64()));
        QVERIFY(!bytes.contains(QByteArray("Secret-42").toHex()));
    }

    // Without libcrypto no stored hash can be checked or made: the window is told
    // why, a stored password stays as it was, and the default still opens.
    void withoutTheHashingLibrary()
    {
        QTemporaryDir dir;
        core::QSettingsStore settings(dir.filePath(QStringLiteral("tracelia.ini")));
        QVERIFY(storePassword(settings, QStringLiteral("Secret-42")));
        const QString stored = settings.text(core::Setting::PasswordHash);

        // This name holds for the whole process, and a failed QVERIFY or QCOMPARE leaves the slot
        // at once. Results are therefore gathered in variables and checked only after the name is
        // set back, or a failure would leave the absent library in force.
        usePasswordHashingFile(QStringLiteral("libtracelia-absent.so.0"));
        const QString problem = passwordHashingProblem();
        const bool refused = !checkPassword(settings, QStringLiteral("Secret-42"));
        const QString shown = storedPasswordProblem(settings);
        const bool notStored = !storePassword(settings, QStringLiteral("Autre-7"));
        const QString kept = settings.text(core::Setting::PasswordHash);
        // Needs no library: with nothing stored there is no hash to work out.
        const bool defaultOpens = passwordMatches(QStringLiteral("tobrel"), QString());
        usePasswordHashingFile(QString());

        QCOMPARE(problem,
                 QStringLiteral("La bibliothèque de chiffrement libtracelia-absent.so.0 est introuvable : "
                                "aucun mot de passe enregistré ne peut être vérifié. Réinstallez "
                                "Tracelia avec ses dépendances."));
        QVERIFY(refused);
        QCOMPARE(shown, problem);
        QVERIFY(notStored);
        QCOMPARE(kept, stored);
        QVERIFY(defaultOpens);
        // The earlier failure to load must not stick: once the name is set back, the hash stored
        // before can be checked again.
        QVERIFY(passwordHashingProblem().isEmpty());
        QVERIFY(checkPassword(settings, QStringLiteral("Secret-42")));
    }
};

QTEST_GUILESS_MAIN(TestPassword)
#include "tst_password.moc"
