// A trail on a server: who may do what, and connections that are lost.

#include "StoreFixture.h"

#include "../../audit/src/store/StoreBackend.h"

#include <libpq-fe.h>

using namespace ozm::test;

class TestAuditPostgresql : public StrictTest
{
    Q_OBJECT

    const QString m_name = u"roles%1"_s.arg(QRandomGenerator::system()->generate());

    [[nodiscard]] QString addressFor(const QString &user) const
    {
        return Stores::server().replace(u"lab@"_s, user + u":geheim@"_s) + u"&trail="_s + m_name;
    }

    /// The message of the server; empty when the statement worked.
    QByteArray sql(const QString &user, const QByteArray &statement)
    {
        PGconn *connection =
            PQconnectdb(Stores::server().replace(u"lab@"_s, user + u'@').toUtf8().constData());
        QByteArray own = statement;
        own.replace("@S", "ozm_audit_" + m_name.toLatin1());
        PGresult *result = PQexec(connection, own.constData());
        const QByteArray message = PQresultErrorMessage(result);
        PQclear(result);
        PQfinish(connection);
        return message;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(!Stores::server().isEmpty(), "there is no server: run with tests/audit/with_postgresql");
        auto store = Store::open(addressFor(u"lab"_s));
        VERIFY_RESULT(store);
        VERIFY_RESULT(store.value()->append(drafts(1, 5)));
        QCOMPARE(sql(u"lab"_s,
                     "CREATE ROLE writer LOGIN IN ROLE ozm_audit_writer; "
                     "CREATE ROLE reader LOGIN IN ROLE ozm_audit_reader; CREATE ROLE stranger LOGIN"),
                 QByteArray());
    }

    void writersOnlyAppend_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QByteArray>("statement");
        QTest::addColumn<QByteArray>("says");
        const auto row = [](const char *user, const QByteArray &statement, const QByteArray &says) {
            QTest::addRow("%s: %s", user, statement.left(40).constData())
                << QString::fromLatin1(user) << statement << says;
        };
        for (const char *statement :
             {"DELETE FROM @S.entry", "UPDATE @S.entry SET bytes = NULL", "TRUNCATE @S.entry",
              "INSERT INTO @S.checkpoint(size, note) VALUES (1, '')", "UPDATE @S.head SET size = 1",
              "ALTER TABLE @S.entry DISABLE TRIGGER ALL", "SET session_replication_role = replica",
              "SELECT @S.dispose(1, 2, '\\x7d', 'x')", "SELECT @S.set_head(0, '{}')",
              "SET ROLE ozm_audit_owner"}) {
            row("writer", statement, statement[0] == 'A' ? "must be owner" : "permission denied");
            row("reader", statement, statement[0] == 'A' ? "must be owner" : "permission denied");
        }
        row("reader", "SELECT @S.append('{\"\\\\x7d\"}', '{x}', '{0}')", "permission denied");
        row("stranger", "SELECT * FROM @S.entry", "permission denied");
        // Triggers stand in the way of accidents by those who may do all.
        row("lab", "DELETE FROM @S.entry", "cannot be changed");
        row("lab", "UPDATE @S.entry SET bytes = NULL", "cannot be changed");
        row("lab", "TRUNCATE @S.entry", "cannot be changed");
        // Nobody claims another's place, time or name.
        for (const QByteArray member : {"number", "stored", "trail", "form", "parent"})
            row("writer",
                "SELECT @S.append(ARRAY[convert_to(',\"" + member + "\":1}', 'UTF8')], '{y}', '{0}') /* " +
                    member + " */",
                "only the store");
        row("writer", "SELECT @S.append(ARRAY[convert_to('no json', 'UTF8')], '{y}', '{0}')", "json");
        row("writer",
            "BEGIN ISOLATION LEVEL REPEATABLE READ; SELECT @S.append('{\"\\\\x7d\"}', '{z}', '{0}')",
            "READ COMMITTED");
    }
    void writersOnlyAppend()
    {
        QFETCH(QString, user);
        QFETCH(QByteArray, statement);
        QFETCH(QByteArray, says);
        const QByteArray message = sql(user, statement);
        QVERIFY2(message.contains(says), message.constData());
    }

    void saysWhoStoredWhat()
    {
        auto store = Store::open(addressFor(u"writer"_s), Store::Mode::Existing);
        VERIFY_RESULT(store);
        const auto number = store.value()->append({draft(6)});
        VERIFY_RESULT(number);
        const Entry entry = store.value()->entry(number.value()).value();
        QCOMPARE(entry.serverUser, u"writer"_s);
        QCOMPARE(entry.serverClient, u"local"_s);
        QVERIFY(entry.serverTime.endsWith(u'Z'));
        QVERIFY(store.value()->verify().value().isWhole());
        auto reader = Store::open(addressFor(u"reader"_s), Store::Mode::Existing);
        VERIFY_RESULT(reader);
        QVERIFY(reader.value()->verify().value().isWhole());
        const auto refused = reader.value()->append({draft(7)});
        QVERIFY(refused.hasError() && refused.error().errorMessage().contains(u"ozm_audit_writer"_s));
    }

    void survivesALostConnection()
    {
        auto store = Store::open(addressFor(u"writer"_s), Store::Mode::Existing);
        VERIFY_RESULT(store);
        const qint64 before = store.value()->size().value();
        const QByteArray cut =
            "SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE usename = 'writer'";
        QCOMPARE(sql(u"lab"_s, cut), QByteArray());
        QCOMPARE(store.value()->append({draft(8)}).value(), before + 1);
        // An append whose answer was lost is found by its id.
        const NewEntry entry{"fedcba9876543210fedcba9876543210",
                             ",\"kind\":\"event\",\"time\":\"2026-01-01T00:00:00.000Z\"}", 0};
        QCOMPARE(store.value()->backend().append({entry}).value(), before + 2);
        QCOMPARE(sql(u"lab"_s, cut), QByteArray());
        QCOMPARE(store.value()->backend().append({entry}).value(), before + 2);
        QCOMPARE(store.value()->size().value(), before + 2);
        QVERIFY(store.value()->verify().value().isWhole());
    }

    void tellsOfNewEntries()
    {
        auto watcher = Store::open(addressFor(u"reader"_s), Store::Mode::ReadOnly);
        auto store = Store::open(addressFor(u"writer"_s), Store::Mode::Existing);
        const qint64 known = watcher.value()->size().value();
        QVERIFY(!watcher.value()->waitForEntries(known, QDeadlineTimer(0)));
        VERIFY_RESULT(store.value()->append({draft(9)}));
        QVERIFY(watcher.value()->waitForEntries(known, QDeadlineTimer(10'000)));
    }

    void neverShowsAPassword_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("before the host")
            << u"postgresql://lab:geheim@192.0.2.1:1/db?trail=x&connect_timeout=1"_s;
        QTest::newRow("among the options") << u"postgresql://lab@/db?host=/nowhere&password=geheim&trail=x"_s;
        QTest::newRow("no trail") << u"postgresql://lab:geheim@host/db"_s;
    }
    void neverShowsAPassword()
    {
        QFETCH(QString, address);
        const auto store = Store::open(address);
        QVERIFY(store.hasError());
        QVERIFY2(!store.error().errorMessage().contains(u"geheim"_s),
                 qPrintable(store.error().errorMessage()));
    }
};

QTEST_GUILESS_MAIN(TestAuditPostgresql)
#include "tst_auditpostgresql.moc"
