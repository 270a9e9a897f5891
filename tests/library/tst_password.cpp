#include "core/QSettingsStore.h"
#include "library/Password.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace library;

class TestPassword : public QObject
{
    Q_OBJECT

private slots:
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
        const QString stored = hashPassword(QStringLiteral("Mont Blanc ô"), 1000);
        QVERIFY(stored.startsWith(QStringLiteral("pbkdf2-sha256$1000$")));
        QTEST(passwordMatches(candidate, stored), "accepted");
    }

    // Published PBKDF2-HMAC-SHA256 vectors (RFC 7914, section 11: the first 32 bytes of each key),
    // and a hash the program wrote before its hashing library changed: stored hashes keep working.
    void knownHashes_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("stored");
        QTest::newRow("RFC 7914, one round")
            << "passwd"
            << "pbkdf2-sha256$1$c2FsdA==$VawEblbjCJ/sFpHCJUS2BflBhSFt3gRl5oudV8INrLw=";
        QTest::newRow("RFC 7914, 80000 rounds")
            << "Password"
            << "pbkdf2-sha256$80000$TmFDbA==$TdzY9guYviGDDO5e8icB+WQaRBjQTAQUrv8Ih2s0q1Y=";
        QTest::newRow("written before, non-ASCII")
            << "Mont Blanc ô"
            << "pbkdf2-sha256$1000$Nq6UbPQGFbdEA73xXtBJkA==$96gmQ6k8Dia0wB7TQMVzIMoxXQtIMW3WVQz1TRI84Ec=";
    }

    void knownHashes()
    {
        QFETCH(QString, password);
        QFETCH(QString, stored);
        QVERIFY(passwordMatches(password, stored));
        QVERIFY(!passwordMatches(password + u'x', stored));
        QString otherHash = stored;
        otherHash[otherHash.size() - 2] = otherHash.at(otherHash.size() - 2) == u'A' ? u'B' : u'A';
        QVERIFY(!passwordMatches(password, otherHash));
    }

    void saltIsRandom()
    {
        QVERIFY(hashPassword(QStringLiteral("x"), 1000) != hashPassword(QStringLiteral("x"), 1000));
    }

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
        QVERIFY(!passwordMatches(QStringLiteral("tobrel"), stored));
        QVERIFY(!passwordMatches(stored, stored));
    }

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
            core::QSettingsStore settings(ini);
            QVERIFY(checkPassword(settings, QStringLiteral("tobrel")));
            storePassword(settings, QStringLiteral("Secret-42"));
            QVERIFY(checkPassword(settings, QStringLiteral("Secret-42")));
            QVERIFY(!checkPassword(settings, QStringLiteral("tobrel")));
        }
        QFile file(ini);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.contains("pbkdf2-sha256"));
        QVERIFY(!bytes.contains("Secret-42"));
        QVERIFY(!bytes.contains(QByteArray("Secret-42").toBase64()));
        QVERIFY(!bytes.contains(QByteArray("Secret-42").toHex()));
    }
};

QTEST_GUILESS_MAIN(TestPassword)
#include "tst_password.moc"
