/*
 * Checks record sets over a small three-row table: navigation, editing, events, paging, detail
 * queries and the table model bound to them. The fixture creates and fills the table before each
 * database test. Values assigned to a record stay in the set until it is posted, so the tests
 * compare two sides: what the set or its model shows, and what a direct statement finds in the
 * table. Statements run behind the set's back, some on a second connection, play the part of other
 * users. The last test uses the same interface on a set with fields declared by hand and no
 * database.
 */
#include "support/dbtest.h"
#include "support/modelcheck.h"

#include "platform/dataset/recordset.h"
#include "platform/dataset/recordsetmodel.h"

#include <QSignalSpy>
#include <QTableView>

using namespace lavrix;
using namespace lavrix::db;

namespace {

class RecordSetTest : public test::DbTest {
protected:
    // Runs before each test, so the row counts and positions below can be fixed numbers: ordered
    // by codigo, A1 is row 0, B2 row 1 and C3 row 2.
    void SetUp() override
    {
        // The base set-up comes first, because the statements after it already use db().
        test::DbTest::SetUp();
        // The placeholder in braces is expanded by the dialect, since the syntax of a
        // self-numbering key differs between engines. The UNIQUE on codigo and the default 7 of
        // qtd are both relied on by later tests.
        db().execBatch(db().dialect().expand(QStringLiteral(
            "CREATE TABLE T_Reg (id {{IDENTITY}}, codigo VARCHAR(10) NOT NULL UNIQUE, nome VARCHAR(50), "
            "valor NUMERIC(15,2), dia DATE, qtd INTEGER DEFAULT 7);")));
        // The amounts are written with a decimal point and parsed into Currency before binding.
        // The inserts leave out id and qtd, so the database fills both.
        const char* rows[][3] = {{"A1", "Ana", "10.50"}, {"B2", "Bruno", "0.10"}, {"C3", "Célia", "999999.99"}};
        for (auto& r : rows)
            db().exec(QStringLiteral("INSERT INTO T_Reg (codigo, nome, valor, dia) VALUES (:c, :n, :v, :d)"),
                      {{"c", r[0]}, {"n", QString::fromUtf8(r[1])}, {"v", Currency::parse(QString::fromLatin1(r[2]))->toVariant()},
                       {"d", QDate(2026, 1, 2)}});
    }

    // Gives an open set over the whole table, positioned on its first row and owned by the caller.
    // The text of where goes into the SQL as it stands, so it must be a complete WHERE clause or
    // empty.
    std::unique_ptr<RecordSet> openReg(const QString& where = {})
    {
        auto rs = std::make_unique<RecordSet>(db(), QStringLiteral("SELECT * FROM T_Reg %1 ORDER BY codigo").arg(where));
        // The table and key column are named before the open; they tell the set which table a post
        // or a delete writes to and which column finds the row.
        rs->setUpdateTable(QStringLiteral("T_Reg"), {QStringLiteral("id")});
        rs->open();
        return rs;
    }
};

TEST_P(RecordSetTest, OpensWithBoundParametersAndNavigates)
{
    RecordSet rs(db(), QStringLiteral("SELECT codigo, nome, valor, dia FROM T_Reg WHERE nome <> :n ORDER BY codigo"));
    // The value holds quotes but is bound as a parameter, so it is compared as plain text. No name
    // equals it and all three rows stay in the result.
    rs.setParam(QStringLiteral("n"), QStringLiteral("x' OR '1'='1"));
    rs.open();
    EXPECT_EQ(rs.state(), DataSetState::Browse);
    ASSERT_EQ(rs.recordCount(), 3);
    // The query names the column in lower case; the field is found whatever the case.
    EXPECT_EQ(rs.fieldByName(QStringLiteral("VALOR")).type(), ColumnType::Numeric);
    EXPECT_EQ(rs.fieldByName(QStringLiteral("valor")).asMoney(), *Currency::parse(u"10.50"));
    EXPECT_EQ(rs.fieldByName(QStringLiteral("dia")).asDate(), QDate(2026, 1, 2));
    EXPECT_TRUE(rs.bof());
    rs.next();
    rs.next();
    EXPECT_FALSE(rs.eof());
    // Two calls reached the last row, where eof is still false. This third one has no row to go
    // to: it raises eof and leaves C3 as the current record, which is why the values below can
    // still be read.
    rs.next();
    EXPECT_TRUE(rs.eof());
    EXPECT_EQ(rs.value(QStringLiteral("codigo")).toString(), QStringLiteral("C3"));
    EXPECT_EQ(rs.fieldByName(QStringLiteral("valor")).displayText(), QStringLiteral("999.999,99"));

    const auto mark = rs.bookmark();
    rs.first();
    // With both options "bru" finds "Bruno", at row 1 counting from zero.
    EXPECT_TRUE(rs.locate(QStringLiteral("nome"), QStringLiteral("bru"), RecordSet::CaseInsensitive | RecordSet::PartialKey));
    EXPECT_EQ(rs.row(), 1);
    // Without the options the same text has to match whole and in its own case, so nothing is
    // found. A failed search must leave the current row where it was.
    EXPECT_FALSE(rs.locate(QStringLiteral("nome"), QStringLiteral("bru")));
    EXPECT_EQ(rs.row(), 1);
    // Several fields are separated by semicolons and their values listed in the same order. The
    // amount is given as typed text: "10,5" is converted and matches the stored 10.50.
    EXPECT_TRUE(rs.locate(QStringLiteral("codigo;valor"), {QStringLiteral("A1"), QStringLiteral("10,5")}));
    EXPECT_EQ(rs.lookup(QStringLiteral("codigo"), {QStringLiteral("C3")}, QStringLiteral("nome")).toString(),
              QStringLiteral("Célia"));
    ASSERT_TRUE(rs.gotoBookmark(mark));
    EXPECT_EQ(rs.value(QStringLiteral("codigo")).toString(), QStringLiteral("C3"));
    rs.close();
    EXPECT_EQ(rs.state(), DataSetState::Inactive);
    // A bookmark belongs to one opening of the set; after the close it must be reported as
    // invalid.
    EXPECT_FALSE(rs.bookmarkValid(mark));
}

// Follows one new record through append, assignment and post, then compares the set with the row
// in the table. The quotes and the semicolon in the values must arrive as plain text.
TEST_P(RecordSetTest, InsertTakesKeyAndDefaultsFromTheInsertItself)
{
    auto rs = openReg();
    rs->append();
    EXPECT_EQ(rs->state(), DataSetState::Insert);
    rs->setValue(QStringLiteral("codigo"), QStringLiteral("D'4"));
    rs->setValue(QStringLiteral("nome"), QStringLiteral("O'Brien; DROP TABLE T_Reg"));
    // Typed text uses a point for thousands and a comma for decimals, so "1.234,56" is stored as
    // 1234.56.
    rs->fieldByName(QStringLiteral("valor")).setAsString(QStringLiteral("1.234,56"));
    // The key comes from the database, so it is null until the post and is read back into the
    // record by it.
    EXPECT_TRUE(rs->fieldByName(QStringLiteral("id")).isNull());
    rs->post();
    EXPECT_EQ(rs->state(), DataSetState::Browse);
    const qlonglong id = rs->fieldByName(QStringLiteral("id")).asLongLong();
    EXPECT_EQ(id, db().scalar(QStringLiteral("SELECT id FROM T_Reg WHERE codigo = :c"), {{"c", "D'4"}}).toLongLong());
    EXPECT_EQ(rs->fieldByName(QStringLiteral("qtd")).asInt(), 7); // the column default, read back
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT nome FROM T_Reg WHERE id = :id"), {{"id", id}}).toString(),
              QStringLiteral("O'Brien; DROP TABLE T_Reg"));
    EXPECT_EQ(Currency::fromVariant(db().scalar(QStringLiteral("SELECT valor FROM T_Reg WHERE id = :id"), {{"id", id}})),
              *Currency::parse(u"1234.56"));
}

TEST_P(RecordSetTest, UpdateWritesOnlyAssignedFieldsAndKeepsOldValues)
{
    auto rs = openReg();
    ASSERT_TRUE(rs->locate(QStringLiteral("codigo"), QStringLiteral("B2")));
    // Another user changes the name meanwhile; our save of the amount must not undo it.
    secondConnection().exec(QStringLiteral("UPDATE T_Reg SET nome = 'Outro' WHERE codigo = 'B2'"));
    // The set was read before the other user's change and still holds "Bruno". A post that wrote
    // every column would put that name back over "Outro".
    rs->edit();
    rs->setValue(QStringLiteral("valor"), QVariant::fromValue(*Currency::parse(u"2.00")));
    // The old value remains the 0.10 that was read, although the field now holds 2.00.
    EXPECT_EQ(rs->fieldByName(QStringLiteral("valor")).oldValue().value<Currency>(), *Currency::parse(u"0.10"));
    EXPECT_TRUE(rs->isModified());
    // An unassigned field is not marked as modified, and this is what keeps nome out of the
    // update.
    EXPECT_FALSE(rs->fieldByName(QStringLiteral("nome")).isModified());
    rs->post();
    Query q = db().query(QStringLiteral("SELECT nome, valor FROM T_Reg WHERE codigo = 'B2'"));
    q.exec();
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text(QStringLiteral("nome")), QStringLiteral("Outro"));
    EXPECT_EQ(q.money(QStringLiteral("valor")), Currency(2));
}

// A refused post must cost the user nothing: the set stays in its editing state with the typed
// values, so they can be corrected and posted again or cancelled.
TEST_P(RecordSetTest, FailedPostKeepsStateAndTypedValues)
{
    auto rs = openReg();
    rs->append();
    rs->setValue(QStringLiteral("codigo"), QStringLiteral("A1")); // duplicate
    rs->setValue(QStringLiteral("nome"), QStringLiteral("Digitado"));
    try {
        rs->post();
        FAIL() << "duplicate accepted";
    } catch (const DbError& e) {
        EXPECT_EQ(e.kind(), ErrorKind::UniqueViolation);
    }
    EXPECT_EQ(rs->state(), DataSetState::Insert);
    EXPECT_EQ(rs->value(QStringLiteral("nome")).toString(), QStringLiteral("Digitado"));
    // Cancelling withdraws the unsaved row, which takes the count from four back to the three that
    // were read.
    rs->cancel();
    EXPECT_EQ(rs->recordCount(), 3);

    // A record deleted by someone else cannot be updated silently.
    rs->first();
    secondConnection().exec(QStringLiteral("DELETE FROM T_Reg WHERE codigo = 'A1'"));
    rs->edit();
    rs->setValue(QStringLiteral("nome"), QStringLiteral("X"));
    // An UPDATE whose key matches no row is no error to the database. The set has to notice that
    // nothing was changed and throw its own DataSetError, not a DbError.
    EXPECT_THROW(rs->post(), DataSetError);
    EXPECT_EQ(rs->state(), DataSetState::Edit);
}

TEST_P(RecordSetTest, EventsRunInOrderAndBeforePostCanRefuse)
{
    auto rs = openReg();
    QStringList log;
    rs->onNewRecord = [&](RecordSet& r) {
        log << "new";
        // Values given here are already in the record when append returns, ready for the user to
        // change.
        r.setValue(QStringLiteral("nome"), QStringLiteral("padrão"));
    };
    rs->beforePost = [&](RecordSet& r) {
        log << "beforePost";
        // Throwing here stops the post before anything is written. The set stays in Insert, and
        // the same record is posted below once codigo is filled in.
        if (r.fieldByName(QStringLiteral("codigo")).isNull()) throw DataSetError(QStringLiteral("falta código"));
    };
    rs->afterPost = [&](RecordSet&) { log << "afterPost"; };
    rs->beforeDelete = [&](RecordSet&) { log << "beforeDelete"; };
    rs->afterDelete = [&](RecordSet&) { log << "afterDelete"; };
    QSignalSpy states(rs.get(), &RecordSet::stateChanged);
    rs->append();
    EXPECT_EQ(rs->value(QStringLiteral("nome")).toString(), QStringLiteral("padrão"));
    EXPECT_THROW(rs->post(), DataSetError);
    EXPECT_EQ(rs->state(), DataSetState::Insert);
    rs->setValue(QStringLiteral("codigo"), QStringLiteral("Z9"));
    rs->post();
    rs->deleteRecord();
    // beforePost appears twice because the refused post ran it too; afterPost appears once, for
    // the post that succeeded.
    EXPECT_EQ(log, (QStringList{"new", "beforePost", "beforePost", "afterPost", "beforeDelete", "afterDelete"}));
    // The spy was created before the append. The refused post and the delete change no state, so
    // neither adds a signal.
    EXPECT_EQ(states.count(), 2); // insert, browse
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM T_Reg WHERE codigo = 'Z9'")).toInt(), 0);
    EXPECT_EQ(rs->recordCount(), 3);
}

// A new record whose set-up fails (its defaults, or what runs right after
// them) is withdrawn: the set browses the record it was on, so no screen
// stays in an insert the user never got.
TEST_P(RecordSetTest, ANewRecordWhoseSetUpFailsIsWithdrawn)
{
    // The first pass fails in onNewRecord and the second in afterInsert; both must end in the same
    // way.
    for (const bool depois : {false, true}) {
        SCOPED_TRACE(depois ? "afterInsert" : "onNewRecord");
        auto rs = openReg();
        ASSERT_TRUE(rs->locate(QStringLiteral("codigo"), QStringLiteral("B2")));
        const auto falha = [](RecordSet&) { throw DataSetError(QStringLiteral("falhou")); };
        if (depois) rs->afterInsert = falha;
        else rs->onNewRecord = falha;
        QSignalSpy states(rs.get(), &RecordSet::stateChanged);
        EXPECT_THROW(rs->append(), DataSetError);
        EXPECT_EQ(rs->state(), DataSetState::Browse);
        EXPECT_EQ(states.count(), 2); // insert, browse
        EXPECT_EQ(rs->recordCount(), 3);
        // Dropping the new row is not enough: the set must also return to B2, the record that was
        // current before the append.
        EXPECT_EQ(rs->value(QStringLiteral("codigo")).toString(), QStringLiteral("B2"));
        // The next insert works.
        rs->onNewRecord = nullptr;
        rs->afterInsert = nullptr;
        rs->append();
        rs->setValue(QStringLiteral("codigo"), QStringLiteral("Z8"));
        rs->post();
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM T_Reg WHERE codigo = 'Z8'")).toInt(), 1);
        // The next pass expects three rows again, and codigo is unique, so a Z8 left behind would
        // make its insert fail.
        db().exec(QStringLiteral("DELETE FROM T_Reg WHERE codigo = 'Z8'"));
    }
}

TEST_P(RecordSetTest, RefreshComesBackToTheSameRecordByKey)
{
    auto rs = openReg();
    ASSERT_TRUE(rs->locate(QStringLiteral("codigo"), QStringLiteral("C3")));
    // The new row sorts before C3 and moves it from row 2 to row 3. A refresh that kept the row
    // number would land on B2.
    db().exec(QStringLiteral("INSERT INTO T_Reg (codigo, nome) VALUES ('AA', 'Primeiro')"));
    rs->refresh();
    EXPECT_EQ(rs->recordCount(), 4);
    EXPECT_EQ(rs->value(QStringLiteral("codigo")).toString(), QStringLiteral("C3"));
}

TEST_P(RecordSetTest, ModelFollowsTheRecordSet)
{
    auto rs = openReg();
    // A field made invisible has no column in the model, so columnOf gives -1 for it below.
    // Columns are therefore looked up by field name and not by a fixed number.
    rs->fieldByName(QStringLiteral("id")).setVisible(false);
    rs->fieldByName(QStringLiteral("nome")).setDisplayLabel(QStringLiteral("Nome"));
    QTableView view;
    // Set to the opposite of what is expected, so that the check below proves that bindView itself
    // turns editing off.
    view.setEditTriggers(QAbstractItemView::AllEditTriggers);
    RecordSetModel* model = bindView(&view, rs.get());
    // Attached before any row changes, so that it watches the inserts, deletes and reopenings that
    // follow. What it found is read at the end of the test.
    test::ModelCheck check(model);
    // A bound view is a read-only list of whole rows, one at a time: the
    // screens count on it without saying so themselves.
    EXPECT_EQ(view.editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(view.selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(view.selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_EQ(model->rowCount(), 3);
    EXPECT_EQ(model->headerData(model->columnOf(QStringLiteral("nome")), Qt::Horizontal).toString(), QStringLiteral("Nome"));
    EXPECT_EQ(model->columnOf(QStringLiteral("id")), -1);
    EXPECT_EQ(model->index(2, model->columnOf(QStringLiteral("valor"))).data().toString(), QStringLiteral("999.999,99"));
    rs->append();
    EXPECT_EQ(model->rowCount(), 4);
    // The view follows the set: the appended record is its current row, the fourth, before
    // anything is posted.
    EXPECT_EQ(view.currentIndex().row(), 3);
    rs->setValue(QStringLiteral("codigo"), QStringLiteral("Q"));
    rs->cancel(); // the view moving off the removed row must not post it
    EXPECT_EQ(model->rowCount(), 3);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM T_Reg")).toInt(), 3);
    // Now the other way round: choosing a row in the view moves the set to that record.
    view.setCurrentIndex(model->index(1, 0));
    EXPECT_EQ(rs->value(QStringLiteral("codigo")).toString(), QStringLiteral("B2"));
    rs->edit();
    rs->setValue(QStringLiteral("nome"), QStringLiteral("Segundo"));
    rs->post();
    EXPECT_EQ(model->index(1, model->columnOf(QStringLiteral("nome"))).data().toString(), QStringLiteral("Segundo"));
    rs->deleteRecord();
    EXPECT_EQ(model->rowCount(), 2);
    rs->refresh();
    // Changing the SQL and reopening replaces the whole list. The model stays bound to the set and
    // must go from two rows to none.
    rs->setSql(QStringLiteral("SELECT * FROM T_Reg WHERE 1 = 0"));
    rs->close();
    rs->open();
    EXPECT_EQ(model->rowCount(), 0);
    EXPECT_EQ(check.problems(), QStringList());
}

// A list read in pages: the model and its view ask for more while the set
// has a next page; each page is appended below the rows read, the current
// row stays; the set closing drops what was left to read.
TEST_P(RecordSetTest, PagesAppendBelowTheRowsReadUntilNoneIsLeft)
{
    // The condition lets only A1 through, so the other two rows are left for the pages to bring.
    RecordSet rs(db(), QStringLiteral("SELECT codigo, nome FROM T_Reg WHERE codigo < 'B' ORDER BY codigo"));
    rs.open();
    RecordSetModel model(&rs);
    test::ModelCheck check(&model);
    EXPECT_FALSE(model.canFetchMore({}));
    QStringList pedidas;
    // Reads the page after the last row held. With resto false it asks for one row, with resto
    // true for all that remain. The result tells the set whether to keep a next page.
    const auto proxima = [&pedidas](RecordSet& r, bool resto) {
        // Each page continues from the last codigo read and not from a row count, which works
        // because every query here is ordered by that column.
        const QString ultimo = r.valueAt(r.recordCount() - 1, QStringLiteral("codigo")).toString();
        // Records each request by the code it starts from; a plus sign marks a request for all the
        // rest.
        pedidas << ultimo + (resto ? QStringLiteral("+") : QString());
        const int n = r.appendRows(QStringLiteral("SELECT codigo, nome FROM T_Reg WHERE codigo > :c ORDER BY codigo") +
                                       (resto ? QString() : QStringLiteral(" LIMIT 1")),
                                   {{QStringLiteral("c"), ultimo}});
        // A full page of one row may have another behind it. A short page, or a request for the
        // rest, ends the reading.
        return !resto && n == 1;
    };
    rs.setNextPage(proxima);
    // Moving past the end raises eof but reads no page: the model has only two rows after the
    // fetch below.
    rs.next(); // past the last row read
    EXPECT_TRUE(rs.eof());
    ASSERT_TRUE(model.canFetchMore({}));
    model.fetchMore({});
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(rs.row(), 0);
    EXPECT_FALSE(rs.eof()); // a row follows the current one now
    EXPECT_EQ(rs.valueAt(1, QStringLiteral("nome")).toString(), QStringLiteral("Bruno"));
    // Asks for everything after B2 in one call, which brings C3 and is recorded as "B2+".
    rs.fetchAll();
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_FALSE(model.canFetchMore({}));
    EXPECT_EQ(pedidas, QStringList({"A1", "B2+"}));

    // A page after the last row brings nothing and ends the reading; closing
    // drops a next page not read.
    rs.setNextPage(proxima);
    // Nothing sorts after C3, so appendRows adds no row, the callback returns false and the next
    // page is dropped.
    rs.fetchMore();
    EXPECT_EQ(rs.recordCount(), 3);
    EXPECT_FALSE(rs.canFetchMore());
    rs.setNextPage(proxima);
    rs.close();
    EXPECT_FALSE(rs.canFetchMore());
    rs.open();
    EXPECT_FALSE(rs.canFetchMore());
    EXPECT_EQ(check.problems(), QStringList());
}

TEST_P(RecordSetTest, DetailQueryCompletesOnlyTheRowsThatAreUsed)
{
    RecordSet rs(db(), QStringLiteral("SELECT id, codigo FROM T_Reg ORDER BY codigo"));
    rs.setUpdateTable(QStringLiteral("T_Reg"), {QStringLiteral("id")});
    // The parameter key_id is not set by the test: it takes the value of the key column id, named
    // in setUpdateTable, for the row being completed.
    rs.setDetailSql(QStringLiteral("SELECT T.*, T.nome || '!' AS grito FROM T_Reg T WHERE T.id = :key_id"));
    rs.open();
    ASSERT_EQ(rs.recordCount(), 3);
    // Every column of the detail query is a field, typed as the table says.
    ASSERT_NE(rs.findField(QStringLiteral("grito")), nullptr);
    EXPECT_EQ(rs.fieldByName(QStringLiteral("valor")).type(), ColumnType::Numeric);
    // Another user changes the second row and the third after the list was
    // read: a row used later is read as it stands then.
    db().exec(QStringLiteral("UPDATE T_Reg SET nome = 'Beto' WHERE codigo = 'B2'"));
    EXPECT_EQ(rs.value(QStringLiteral("nome")).toString(), QStringLiteral("Ana"));
    EXPECT_EQ(rs.value(QStringLiteral("grito")).toString(), QStringLiteral("Ana!"));
    // Reading with valueAt completes a row without making it current. The name on the next line is
    // "Beto" because the detail query ran after the update.
    EXPECT_EQ(rs.valueAt(1, QStringLiteral("codigo")).toString(), QStringLiteral("B2"));
    EXPECT_EQ(rs.valueAt(1, QStringLiteral("nome")).toString(), QStringLiteral("Beto"));
    EXPECT_EQ(rs.valueAt(2, QStringLiteral("valor")).value<Currency>(), *Currency::parse(u"999999.99"));
    EXPECT_EQ(rs.valueAt(2, QStringLiteral("dia")).toDate(), QDate(2026, 1, 2));

    // Editing a row that was never read whole: the old values are the row's
    // own, and only the assigned field is written.
    rs.last();
    db().exec(QStringLiteral("UPDATE T_Reg SET nome = 'Cecília' WHERE codigo = 'C3'"));
    // A new set is needed, because rs has already completed its third row in the checks above.
    RecordSet outra(db(), QStringLiteral("SELECT id, codigo FROM T_Reg ORDER BY codigo"));
    outra.setUpdateTable(QStringLiteral("T_Reg"), {QStringLiteral("id")});
    outra.setDetailSql(rs.detailSql());
    outra.open();
    outra.last();
    outra.edit();
    // The list reads only id and codigo, so this old value can only come from the detail query.
    EXPECT_EQ(outra.fieldByName(QStringLiteral("nome")).oldValue().toString(), QStringLiteral("Cecília"));
    outra.setValue(QStringLiteral("qtd"), 9);
    outra.post();
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT nome FROM T_Reg WHERE codigo = 'C3'")).toString(), QStringLiteral("Cecília"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT qtd FROM T_Reg WHERE codigo = 'C3'")).toInt(), 9);

    // A row deleted meanwhile keeps what the list read.
    RecordSet terceira(db(), QStringLiteral("SELECT id, codigo FROM T_Reg ORDER BY codigo"));
    terceira.setUpdateTable(QStringLiteral("T_Reg"), {QStringLiteral("id")});
    terceira.setDetailSql(rs.detailSql());
    terceira.open();
    db().exec(QStringLiteral("DELETE FROM T_Reg WHERE codigo = 'A1'"));
    // The detail query finds no row any more: codigo comes from the list, and nome, which the list
    // never read, is null.
    EXPECT_EQ(terceira.value(QStringLiteral("codigo")).toString(), QStringLiteral("A1"));
    EXPECT_TRUE(terceira.fieldByName(QStringLiteral("nome")).isNull());
    // Such a row takes typed values like any other (the post finds no row).
    terceira.next();
    db().exec(QStringLiteral("DELETE FROM T_Reg WHERE codigo = 'B2'"));
    terceira.edit();
    terceira.setValue(QStringLiteral("grito"), QStringLiteral("Oi"));
    EXPECT_EQ(terceira.value(QStringLiteral("grito")).toString(), QStringLiteral("Oi"));
    EXPECT_TRUE(terceira.fieldByName(QStringLiteral("nome")).oldValue().isNull());
    terceira.cancel();
    EXPECT_EQ(terceira.value(QStringLiteral("codigo")).toString(), QStringLiteral("B2"));

    // A text field sized before the open keeps that many characters of what
    // the list reads.
    RecordSet curta(db(), QStringLiteral("SELECT id, codigo FROM T_Reg ORDER BY codigo"));
    // Only C3 is left in the table by now, and a size of one cuts its code to "C".
    curta.addField(QStringLiteral("codigo"), ColumnType::Text, 1);
    curta.open();
    EXPECT_EQ(curta.value(QStringLiteral("codigo")).toString(), QStringLiteral("C"));
}

// The TEST_P cases above run through this instantiation; the test below is a plain TEST and needs
// none.
LAVRIX_INSTANTIATE_DB_TEST(RecordSetTest);

TEST(MemoryRecordSet, SameInterfaceWithoutADatabase)
{
    RecordSet rs;
    rs.addField(QStringLiteral("cod"), ColumnType::Integer);
    rs.addField(QStringLiteral("nome"), ColumnType::Text, 5);
    rs.addField(QStringLiteral("valor"), ColumnType::Numeric);
    // Computed from the record's own valor: 1.25 gives 2.50.
    rs.addCalculatedField(QStringLiteral("dobro"), ColumnType::Numeric, [](const RecordView& r) {
        return QVariant::fromValue(Currency::fromVariant(r.value(QStringLiteral("valor"))) * 2);
    });
    // The function receives the value of cod and returns the text to show: 1 gives "Um", and other
    // keys give a null value.
    rs.addLookupField(QStringLiteral("tipo"), ColumnType::Text, QStringLiteral("cod"), [](const QVariant& k) {
        return k.toInt() == 1 ? QVariant(QStringLiteral("Um")) : QVariant();
    });
    rs.open();
    // Values follow the order in which the stored fields were added; the calculated and lookup
    // fields take none. The text "1,25" is converted to the numeric type of its field.
    rs.appendRecord({1, QStringLiteral("abcdefgh"), QStringLiteral("1,25")});
    rs.appendRecord({2, QStringLiteral("b"), QVariant()});
    EXPECT_EQ(rs.recordCount(), 2);
    rs.first();
    EXPECT_EQ(rs.value(QStringLiteral("nome")).toString(), QStringLiteral("abcde")); // cut to the size
    EXPECT_EQ(rs.fieldByName(QStringLiteral("dobro")).asMoney(), *Currency::parse(u"2.50"));
    EXPECT_EQ(rs.value(QStringLiteral("tipo")).toString(), QStringLiteral("Um"));
    EXPECT_THROW(rs.setValue(QStringLiteral("nome"), QStringLiteral("x")), DataSetError); // browse
    rs.edit();
    // Text that does not convert to the field's type is refused on assignment and not left for the
    // post, while "3" below is accepted as a number.
    EXPECT_THROW(rs.setValue(QStringLiteral("cod"), QStringLiteral("abc")), DataSetError);
    // A calculated field cannot be assigned, even while the record is being edited.
    EXPECT_THROW(rs.setValue(QStringLiteral("dobro"), 1), DataSetError);
    rs.setValue(QStringLiteral("cod"), QStringLiteral("3"));
    EXPECT_EQ(rs.fieldByName(QStringLiteral("cod")).oldValue().toInt(), 1);
    rs.cancel();
    EXPECT_EQ(rs.value(QStringLiteral("cod")).toInt(), 1);
    rs.last();
    rs.deleteRecord();
    EXPECT_EQ(rs.recordCount(), 1);
}

} // namespace
