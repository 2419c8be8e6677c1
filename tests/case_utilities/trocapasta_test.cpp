// The folder-number swap on both engines: a renumbering over a row under the
// old key in every listed column the schema has, the list held against the
// schema's key columns, a failure on the last table, the refusals, the
// detail transfer and the movement copy through the screen.
#include "support/screentest.h"

#include "case_utilities/data/trocapastadados.h"
#include "case_utilities/rules/trocapasta.h"
#include "case_utilities/screens/tfrmtrocapasta.h"
#include "core/session.h"
#include "platform/db/query.h"

#include <QCheckBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMap>
#include <QRadioButton>
#include <QSet>
#include <QTableWidget>

namespace lavrix::test {
namespace {

using namespace lavrix::case_utilities;

// Exercises the renumbering on rows built from the schema itself: the fixture reads which columns
// exist and which must be filled, then plants the old key in the listed ones. Tests compare key
// counts per column before and after, so a column that was missed or half undone shows by name. A
// trigger that refuses updates stands for a database failure partway through. The screen tests
// cover three modes, renumbering, transfer of details and copy of movements, and read the result
// back from the tables.
class TrocaPastaTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        core::session().access = QStringLiteral("D9P9");
        core::session().userCode = QStringLiteral("ANA");
        core::session().unit = QStringLiteral("SP");
        // The client's short code equals the code part of its folders, so the renumbering tests
        // raise no question about a mismatch.
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Short_code) VALUES ('C1', 'Ana Souza', 'Ana', 'AS')");
        db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome, Razao, Status) VALUES ('L1', 'Luiz', 'Luiz Prado', 'Ativo'), "
                  "('L2', 'Marta', 'Marta Reis', 'Ativo')");
        db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente) VALUES ('AS-1', 'AS', '1', 'C1'), "
                  "('AS-2', 'AS', '2', 'C1')");
    }
    void TearDown() override
    {
        // This fixture sets several session fields, so the whole session is cleared and not just
        // one field.
        core::session().clear();
        ScreenTest::TearDown();
    }

    // Every base table's columns, lower-cased, as "tabela.coluna".
    QStringList colunasDoEsquema()
    {
        // The join with information_schema.tables keeps views out. Names are lowered on both sides
        // because PostgreSQL folds unquoted names to lower case while SQLite keeps them as
        // written.
        const char* sql = db().engine() == db::Engine::PostgreSQL
                              ? "SELECT lower(c.table_name), lower(c.column_name) FROM information_schema.columns c "
                                "JOIN information_schema.tables t ON t.table_schema = c.table_schema AND "
                                "t.table_name = c.table_name WHERE c.table_schema = current_schema() AND "
                                "t.table_type = 'BASE TABLE'"
                              : "SELECT lower(m.name), lower(p.name) FROM sqlite_master m, pragma_table_info(m.name) p "
                                "WHERE m.type = 'table'";
        QStringList l;
        db::Query q = db().select(QString::fromLatin1(sql));
        while (q.next()) l << q.value(0).toString() + '.' + q.value(1).toString();
        return l;
    }
    // The columns a row must fill, with a value of their kind.
    db::Params obrigatorias(const QString& tabela)
    {
        // Asks for columns that are NOT NULL and that the database will not fill itself: those
        // with a default are left out, and so are identity columns on PostgreSQL and primary keys
        // on SQLite.
        const QString sql = db().engine() == db::Engine::PostgreSQL
                                ? QStringLiteral("SELECT column_name, data_type FROM information_schema.columns WHERE "
                                                 "table_schema = current_schema() AND lower(table_name) = lower(:t) AND "
                                                 "is_nullable = 'NO' AND column_default IS NULL AND is_identity = 'NO'")
                                : QStringLiteral("SELECT name, type FROM pragma_table_info('%1') WHERE \"notnull\" = 1 AND "
                                                 "dflt_value IS NULL AND pk = 0")
                                      .arg(tabela);
        db::Params p;
        db::Query q = db().select(sql, {{"t", tabela}});
        while (q.next()) {
            // Type names differ between the engines, so they are matched by fragments: "timestamp"
            // contains "time" and gets a date, "numeric" contains "num" and gets 0, and "varchar"
            // matches nothing and keeps "x".
            const QString tipo = q.value(1).toString().toLower();
            QVariant v = QStringLiteral("x");
            if (tipo.contains("bool")) v = false;
            else if (tipo.contains("int") || tipo.contains("num") || tipo.contains("dec") || tipo.contains("real") ||
                     tipo.contains("double") || tipo.contains("money"))
                v = 0;
            else if (tipo.contains("date") || tipo.contains("time")) v = QDate(2026, 1, 2);
            p.insert(q.value(0).toString(), v);
        }
        return p;
    }
    // One row with the given values plus whatever the table requires.
    void insere(const QString& tabela, db::Params valores)
    {
        // Starts from the required columns and lets the caller's values replace them.
        db::Params todos = obrigatorias(tabela);
        for (auto it = valores.cbegin(); it != valores.cend(); ++it) {
            // The schema may return "numeropasta" where the caller writes "NumeroPasta". As map
            // keys these are two entries, and without the erase the INSERT would name one column
            // twice. erase returns the next iterator, so the loop advances only when nothing was
            // removed.
            for (auto o = todos.begin(); o != todos.end();)
                o = o.key().compare(it.key(), Qt::CaseInsensitive) == 0 ? todos.erase(o) : std::next(o);
            todos.insert(it.key(), it.value());
        }
        QStringList colunas, marcas;
        db::Params p;
        int i = 0;
        // The index i ties a column to its marker: the first column takes :v0, the second :v1.
        // Both lists grow in the same pass, so their order agrees.
        for (auto it = todos.cbegin(); it != todos.cend(); ++it, ++i) {
            colunas << it.key();
            marcas << QStringLiteral(":v%1").arg(i);
            p.insert(QStringLiteral("v%1").arg(i), it.value());
        }
        db().exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabela, colunas.join(", "), marcas.join(", ")), p);
    }
    // A row under the key in every listed column the schema has (one row per
    // table, every listed column of it filled), the filters' marks set.
    QList<ColunaChavePasta> fixtureEmTodasAsColunas(const QString& chave)
    {
        // Grouped by table, because a table with several key columns gets one row with all of them
        // filled.
        QMap<QString, db::Params> porTabela;
        QList<ColunaChavePasta> presentes;
        for (const ColunaChavePasta& c : ColunasChavePasta()) {
            const QString t = QString::fromLatin1(c.tabela);
            if (!db().tableExists(t) || !db().columnExists(t, QString::fromLatin1(c.coluna))) continue;
            // Added before the filter is looked at, so the folder record's own column is still
            // checked by the callers although no row is prepared for it here.
            presentes << c;
            if (c.filtro == FiltroChavePasta::RegistroPasta) continue;
            db::Params& p = porTabela[t];
            p.insert(QString::fromLatin1(c.coluna), chave);
            // The renumbering changes some tables only for rows of a certain kind. Without these
            // marks the planted rows would fall outside the filter and keep the old key.
            if (c.filtro == FiltroChavePasta::LigacaoPastas) p.insert("Id_tabela_or", QStringLiteral("Pastas"));
            if (c.filtro == FiltroChavePasta::GedPastas) p.insert("Tabela_OR", QStringLiteral("Pastas"));
            if (c.filtro == FiltroChavePasta::CusteioPasta) p.insert("TipoCusteio", 2);
        }
        // Another folder whose volume is this one.
        porTabela.remove(QStringLiteral("Rirod_Pastas"));
        db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, VolumePasta) VALUES "
                  "('AS-9', 'AS', '9', 'C1', :k)",
                  {{"k", chave}});
        // QMap walks the tables by name, so rows for Rirod_ContaPr and Rirod_ContPrBx come before
        // the Rirod_Rateio tables, whose Rateio_Or takes the highest identifier found there.
        for (auto it = porTabela.cbegin(); it != porTabela.cend(); ++it) {
            SCOPED_TRACE(it.key().toStdString());
            db::Params p = it.value();
            // An apportionment row belongs to an entry or a payment.
            if (it.key() == QLatin1String("Rirod_Rateio_Cpr_Setor"))
                p.insert("Rateio_Or", scalar("SELECT MAX(Cpr_ident) FROM Rirod_ContaPr"));
            if (it.key() == QLatin1String("Rirod_Rateio_Cb_Setor"))
                p.insert("Rateio_Or", scalar("SELECT MAX(B_Ident) FROM Rirod_ContPrBx"));
            // A table that refuses its row is reported under its traced name, and the loop goes on
            // to the others.
            EXPECT_NO_THROW(insere(it.key(), p));
        }
        return presentes;
    }
    int comChave(const ColunaChavePasta& c, const QString& chave)
    {
        // Table and column names cannot be bound as parameters, so they are put into the text; the
        // key is bound.
        return scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = :k").arg(c.tabela, c.coluna), {{"k", chave}})
            .toInt();
    }
    PedidoRenumeracao pedido(const char* antigo, const char* codigo, const char* numero)
    {
        PedidoRenumeracao p;
        // The id is looked up by the old key, so the folder must exist when the request is built;
        // a missing one would give 0.
        p.idPasta = scalar("SELECT id_pasta FROM Rirod_Pastas WHERE Codigo_Comp = :p", {{"p", QString::fromLatin1(antigo)}})
                        .toInt();
        p.antigo = QString::fromLatin1(antigo);
        p.codigo = QString::fromLatin1(codigo);
        p.numero = QString::fromLatin1(numero);
        p.usuario = QStringLiteral("ANA");
        p.unidade = QStringLiteral("SP");
        // A fixed day, so that the date in the history row can be compared exactly.
        p.hoje = QDate(2026, 5, 4);
        return p;
    }
    void recusaAtualizacao(const QString& tabela)
    {
        // The trigger fires per row, so the table must hold a matching row for the update to fail.
        // Its name is fixed and nothing drops it: it can be created once per database, and later
        // updates of that table in the same test fail too.
        if (db().engine() == db::Engine::PostgreSQL)
            db().execBatch(QStringLiteral("CREATE FUNCTION recusa_troca_pasta() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION "
                                          "'recusada pelo teste'; END $$ LANGUAGE plpgsql;"
                                          "CREATE TRIGGER tr_recusa_troca_pasta BEFORE UPDATE ON %1 FOR EACH ROW "
                                          "EXECUTE FUNCTION recusa_troca_pasta()")
                               .arg(tabela));
        else
            db().execBatch(QStringLiteral("CREATE TRIGGER tr_recusa_troca_pasta BEFORE UPDATE ON %1 "
                                          "BEGIN SELECT RAISE(ABORT, 'recusada pelo teste'); END")
                               .arg(tabela));
    }
};

TEST_P(TrocaPastaTest, ARenumberingMovesEveryKeyColumnAndRecordsHistoryAuditAndArchive)
{
    const QString antigo = QStringLiteral("AS-1");
    const QList<ColunaChavePasta> presentes = fixtureEmTodasAsColunas(antigo);
    // Guards the loops below, which would pass without checking anything if the list or the schema
    // gave no columns.
    ASSERT_GT(presentes.size(), 30);
    // The archive's first row gives the lawyers; a GED row of another table
    // and an apportionment row of another kind keep the old key.
    db().exec("DELETE FROM Rirod_Arquivo");
    // The two rows name the lawyers in opposite order, so the "L1|L2" expected at the end can only
    // come from the first.
    db().exec("INSERT INTO Rirod_Arquivo (NumeroPasta, Operacao, AdvRetirante, AdvDestinatario, Data) VALUES "
              "('AS-1', 'Inc', 'L1', 'L2', '2026-01-02'), ('AS-1', 'Ret', 'L2', 'L1', '2026-01-03')");
    if (db().tableExists("Rirod_Ged_Main"))
        insere("Rirod_Ged_Main", {{"Codigo_OR", antigo}, {"Tabela_OR", QStringLiteral("Debite")}});
    // An earlier audit row about AS-1; audit entries are a record of the past and must keep the
    // old number.
    db().exec("INSERT INTO Rirod_AUDIT (Arquivo, Operacao, Par1, Usuario) VALUES ('Tpastas', 'Alterar', 'AS-1', 'ANA')");

    const DesfechoTrocaPasta d = RenumeraPasta(db(), pedido("AS-1", "AS", "77"));
    ASSERT_TRUE(d.sucesso) << d.mensagem.toStdString();
    EXPECT_EQ(d.mensagem, QStringLiteral("Dados trocados com sucesso"));
    const QString novo = QStringLiteral("AS-77");
    for (const ColunaChavePasta& c : presentes) {
        SCOPED_TRACE(std::string(c.tabela) + "." + c.coluna);
        const bool historico = QLatin1String(c.tabela) == QLatin1String("Rirod_TrocaNumeroPasta_Hist");
        const bool ged = QLatin1String(c.tabela) == QLatin1String("Rirod_Ged_Main");
        // No row may keep the old key, with two exceptions. The planted history row moves to AS-77
        // like the rest, but the swap adds a new one whose codigo_comp_antigo is AS-1, so one
        // remains. In Rirod_Ged_Main the one left is the row marked Debite.
        EXPECT_EQ(comChave(c, antigo), historico && QLatin1String(c.coluna) == QLatin1String("codigo_comp_antigo") ? 1
                                           : ged                                                                    ? 1
                                                                                                                    : 0);
        // At least one and not exactly one, since the swap itself adds rows under the new key to
        // the archive and the history.
        EXPECT_GE(comChave(c, novo), 1);
    }
    // The joined key and its two parts are stored side by side and have to change together.
    EXPECT_EQ(scalar("SELECT Codigo || '|' || Numero FROM Rirod_Pastas WHERE Codigo_Comp = 'AS-77'").toString(),
              QStringLiteral("AS|77"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Par1 = 'AS-1' AND Operacao = 'Alterar'").toInt(), 1);
    // The new key goes in Par1 and the old one in Par2.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'Tpastas' AND Operacao = 'TR.Numero' AND "
                     "Par1 = 'AS-77' AND Par2 = 'AS-1' AND Cliente = 'Troca de númeração'")
                  .toInt(),
              1);
    db::Query h = db().select("SELECT id_pasta, usuario, data FROM Rirod_TrocaNumeroPasta_Hist WHERE "
                              "codigo_comp_antigo = 'AS-1' AND codigo_comp_novo = 'AS-77'");
    ASSERT_TRUE(h.next());
    // The history points to the folder by id, which still finds it under the new number.
    EXPECT_EQ(h.value(0).toInt(), scalar("SELECT id_pasta FROM Rirod_Pastas WHERE Codigo_Comp = 'AS-77'").toInt());
    EXPECT_EQ(h.value(1).toString(), QStringLiteral("ANA"));
    EXPECT_EQ(h.value(2).toDate(), QDate(2026, 5, 4));
    db::Query a = db().select("SELECT AdvRetirante, AdvDestinatario, Obs, Unidade, Usuario FROM Rirod_Arquivo "
                              "WHERE Operacao = 'Ren'");
    ASSERT_TRUE(a.next());
    EXPECT_EQ(a.value(0).toString() + '|' + a.value(1).toString(), QStringLiteral("L1|L2"));
    // The old folder appears with its full key, the new one with the number part alone.
    EXPECT_EQ(a.value(2).toString(), QStringLiteral("Numero Pasta renumerada. De AS-1 para 77"));
    EXPECT_EQ(a.value(3).toString() + '|' + a.value(4).toString(), QStringLiteral("SP|ANA"));
    EXPECT_EQ(scalar("SELECT NumeroPasta FROM Rirod_Arquivo WHERE Operacao = 'Ren'").toString(), novo);
}

TEST_P(TrocaPastaTest, AFolderWithExpensesTakesAKeyOfTwentyCharacters)
{
    db().exec("INSERT INTO Rirod_Debite (Pasta, Codigo_Comp, Cliente, Status, ValorT) VALUES ('AS-1', 'AS-1', 'C1', 0, 10)");
    // Ten characters, the dash and nine digits make 20. The expense holds the key in Pasta and in
    // Codigo_Comp, so both columns must take the full length.
    const DesfechoTrocaPasta d = RenumeraPasta(db(), pedido("AS-1", "ABCDEFGHIJ", "123456789"));
    ASSERT_TRUE(d.sucesso) << d.mensagem.toStdString();
    EXPECT_EQ(scalar("SELECT Codigo_Comp FROM Rirod_Debite WHERE Pasta = 'ABCDEFGHIJ-123456789'").toString(),
              QStringLiteral("ABCDEFGHIJ-123456789"));
}

TEST_P(TrocaPastaTest, TheKeyColumnListCoversEveryFolderKeyColumnOfTheSchema)
{
    QSet<QString> listadas, foraDaLista;
    for (const ColunaChavePasta& c : ColunasChavePasta())
        listadas << QString::fromLatin1(c.tabela).toLower() + '.' + QString::fromLatin1(c.coluna).toLower();
    // The second list names columns that look like folder keys but are not; an entry whose column
    // is "*" exempts a whole table.
    for (const ColunaChavePasta& c : ColunasNaoChavePasta())
        foraDaLista << QString::fromLatin1(c.tabela).toLower() + '.' + QString::fromLatin1(c.coluna).toLower();
    QStringList semDono;
    for (const QString& tc : colunasDoEsquema()) {
        const QString tabela = tc.section('.', 0, 0), coluna = tc.section('.', 1);
        // Decides by the column's name alone. A new column with such a name fails this test until
        // it is put in one of the two lists.
        if (!EhColunaChavePasta(coluna)) continue;
        if (listadas.contains(tc) || foraDaLista.contains(tc) || foraDaLista.contains(tabela + ".*")) continue;
        semDono << tc;
    }
    // Sorted so that the failure message reads the same on both engines.
    semDono.sort();
    EXPECT_TRUE(semDono.isEmpty()) << semDono.join(", ").toStdString();
}

TEST_P(TrocaPastaTest, AFailureOnTheLastTableLeavesEveryTableAsItWasAndIsAudited)
{
    const QList<ColunaChavePasta> presentes = fixtureEmTodasAsColunas(QStringLiteral("AS-1"));
    ASSERT_FALSE(presentes.isEmpty());
    QMap<QString, int> antes;
    // Counts are kept per column because a table may appear several times in the list.
    for (const ColunaChavePasta& c : presentes)
        antes.insert(QString::fromLatin1(c.tabela) + '.' + c.coluna, comChave(c, QStringLiteral("AS-1")));
    // The trigger sits on the table of the last listed column, where the fixture has planted a row
    // for it to fire on.
    recusaAtualizacao(QString::fromLatin1(presentes.last().tabela));
    // Taken just before the swap, so that the difference afterwards is the swap's own doing.
    const int auditoria = scalar("SELECT COUNT(*) FROM Rirod_AUDIT").toInt();

    const DesfechoTrocaPasta d = RenumeraPasta(db(), pedido("AS-1", "AS", "77"));
    EXPECT_FALSE(d.sucesso);
    // The message frames the database's text: a fixed opening, the error in the middle and a fixed
    // close.
    EXPECT_TRUE(d.mensagem.startsWith("Houve um erro ao atualizar os números existentes na base de dados.\n"));
    EXPECT_TRUE(d.mensagem.contains("recusada pelo teste"));
    EXPECT_TRUE(d.mensagem.endsWith("\nA operação está sendo cancelada"));
    for (const ColunaChavePasta& c : presentes)
        EXPECT_EQ(comChave(c, QStringLiteral("AS-1")), antes.value(QString::fromLatin1(c.tabela) + '.' + c.coluna))
            << c.tabela << "." << c.coluna;
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Pastas WHERE Codigo_Comp = 'AS-77'").toInt(), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Arquivo WHERE Operacao = 'Ren'").toInt(), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_TrocaNumeroPasta_Hist WHERE codigo_comp_novo = 'AS-77'").toInt(), 0);
    // The one new row is the record of the failure. It has to outlive the undoing of all the rest,
    // so it cannot be part of the undone work.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_AUDIT").toInt(), auditoria + 1);
    // The file is spelled TPastas here and Tpastas on success, and the comparison is
    // case-sensitive.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TPastas' AND Operacao = 'Erro TrocaNumPasta' "
                     "AND Cliente = 'Erro troca nº'")
                  .toInt(),
              1);
}

TEST_P(TrocaPastaTest, TheScreenRefusesBeforeWritingAndRenumbersAfterTheQuestion)
{
    // A detail row, used at the end to see that the screen's swap carries the movements along.
    db().exec("INSERT INTO Rirod_ProcMov (Codigo_Comp, Data, Advogado, Descricao) VALUES ('AS-1', '2026-02-01', 'L1', 'm1')");
    auto* w = show(new TFrmTrocaPasta);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Troca processos de pastas"));
    EXPECT_EQ(w->btnTrocar->text(), QStringLiteral("&Trocar"));
    // isVisibleTo asks about the panel within its window, whatever the state of the window itself.
    EXPECT_FALSE(w->pnlDetalhes->isVisibleTo(w));
    type(w, "edtNumeroPara", "5");
    click(w, "btnTrocar");
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Informe a pasta de origem."));

    type(w, "edtPastasDe", "ZZ");
    // The look-up belongs to leaving the field, so the test calls the exit handler after typing.
    w->edtPastasDeExit();
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Número de pasta inexistente!"));
    type(w, "edtPastasDe", "AS-1");
    w->edtPastasDeExit();
    EXPECT_EQ(w->edtClienteDe->text(), QStringLiteral("C1"));
    EXPECT_EQ(w->edtCodClientePara->text(), QStringLiteral("C1"));
    EXPECT_EQ(w->edtCodigoCompDe->text(), QStringLiteral("AS-1"));
    // An existing key and an empty number part are refused; nothing asked.
    for (const char* numero : {"2", ""}) {
        prompts.clear();
        type(w, "edtCodigoPara", "AS");
        type(w, "edtNumeroPara", numero);
        click(w, "btnTrocar");
        EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Número de pasta inválido ou já existente.")});
    }
    // Lengths: code, "-" and number within 20.
    type(w, "edtNumeroPara", "12345678901234");
    // With 14 digits in the number, 20 - 1 - 14 leaves 5 characters for the code.
    EXPECT_EQ(w->edtCodigoPara->maxLength(), 5);
    // The code part is taken from the origin when empty.
    w->edtCodigoPara->clear();
    type(w, "edtNumeroPara", "40");
    prompts.clear();
    prompts.answer(ui::Answer::No);
    click(w, "btnTrocar");
    // AS-40 shows that the emptied code part was filled with the AS of the origin.
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Tem certeza que deseja trocar o número da pasta AS-1 para o numero AS-40 ?"));
    // After a No the folder is still under its old key.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Pastas WHERE Codigo_Comp = 'AS-1'").toInt(), 1);
    prompts.answer(ui::Answer::Yes);
    click(w, "btnTrocar");
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Dados trocados com sucesso"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_ProcMov WHERE Codigo_Comp = 'AS-40'").toInt(), 1);
    // The destination fields are emptied after a success, so the next swap starts from fresh
    // input.
    for (const char* campo : {"edtCodigoPara", "edtNumeroPara", "edtCodigoCompPara", "edtCodClientePara"})
        EXPECT_TRUE(find<QLineEdit>(w, campo)->text().isEmpty()) << campo;
}

TEST_P(TrocaPastaTest, NumerarAsksToMendTheShortCode)
{
    // Only the folder's code part is altered, and it now disagrees with the client's Short_code,
    // AS.
    db().exec("UPDATE Rirod_Pastas SET Codigo = 'XX' WHERE Codigo_Comp = 'AS-1'");
    auto* w = show(new TFrmTrocaPasta);
    type(w, "edtPastasDe", "AS-1");
    w->edtPastasDeExit();
    prompts.answer(ui::Answer::Yes);
    click(w, "Button2");
    ASSERT_FALSE(prompts.records().isEmpty());
    EXPECT_EQ(prompts.records().first().text, QStringLiteral("O Short code do cliente está incorreto.\nDa pasta    : XX\n"
                                                             "Do cadastro : AS\nDeseja que o sistema corrija o Short code ?"));
    EXPECT_EQ(prompts.records().first().caption, QStringLiteral("** ATENÇÃO **"));
    // After the Yes the destination takes the code from the client's record, not the XX of the
    // folder.
    EXPECT_EQ(w->edtCodigoPara->text(), QStringLiteral("AS"));
}

TEST_P(TrocaPastaTest, ATransferMovesTheTickedDetailsInOneUnit)
{
    // Both folders have a lawsuit marked as current, so the transfer has to settle which one keeps
    // the mark.
    db().exec("INSERT INTO Rirod_Distribuicao (Codigo_Comp, D_Atual, D_NumPrc) VALUES ('AS-1', 1, '111'), "
              "('AS-2', 1, '222')");
    db().exec("INSERT INTO Rirod_ProcMov (Codigo_Comp, Data, Advogado, Descricao) VALUES ('AS-1', '2026-02-01', 'L1', 'm1')");
    db().exec("INSERT INTO Rirod_FichaT (Pasta, Codigo_Comp, Cliente, Advogado, Status) VALUES "
              "('AS-1', 'AS-1', 'C1', 'L1', 0)");
    db().exec("INSERT INTO Rirod_ObjetosMov (Codigo_Comp) VALUES ('AS-1')");
    auto* w = show(new TFrmTrocaPasta);
    w->rgOpcoes1->setChecked(true);
    EXPECT_TRUE(w->pnlDetalhes->isVisibleTo(w));
    EXPECT_EQ(w->GroupBox1->title(), QStringLiteral("Número da pasta de origem"));
    type(w, "edtPastasDe", "AS-1");
    w->edtPastasDeExit();
    click(w, "btnTrocar");
    EXPECT_TRUE(prompts.records().isEmpty()); // no destination: nothing happens
    type(w, "edtPastaDestino", "AS-2");
    w->edtPastaDestinoExit();
    EXPECT_EQ(w->edtCodigoCompDestino->text(), QStringLiteral("AS-2"));
    click(w, "btnTrocar");
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Nehuma opção de detalhe esta marcada!"));
    // Clicked, not just set, so that its handler runs: ticking the movements ticks the
    // distribution as well.
    click(w, "cbMovimentacao");
    EXPECT_TRUE(w->chbDistribuicao->isChecked());
    w->cbFichaTempo->setChecked(true);
    w->cbObjetos->setChecked(true);

    // A failure on the last kind leaves both folders as they were.
    recusaAtualizacao(QStringLiteral("Rirod_ObjetosMov"));
    prompts.answer(ui::Answer::Yes);
    click(w, "btnTrocar");
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Houve um erro ao atualizar os números existentes na base de dados.  A "
                                                 "operação está sendo cancelada"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_ProcMov WHERE Codigo_Comp = 'AS-1'").toInt(), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Distribuicao WHERE Codigo_Comp = 'AS-1'").toInt(), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_FichaT WHERE Pasta = 'AS-1'").toInt(), 1);

    // The refusing trigger is still in place, so the objects have to be left out for the second
    // attempt to succeed.
    w->cbObjetos->setChecked(false);
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    click(w, "btnTrocar");
    EXPECT_EQ(prompts.texts(),
              (QStringList{QStringLiteral("Tem certeza que deseja trocar o número da pasta AS-1 para o numero AS-2 nas opções "
                                          "escolhidas?"),
                           QStringLiteral("Dados trocados com sucesso.")}));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_ProcMov WHERE Codigo_Comp = 'AS-2'").toInt(), 1);
    // A time sheet holds the folder in two columns, and both must change.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_FichaT WHERE Pasta = 'AS-2' AND Codigo_Comp = 'AS-2'").toInt(), 1);
    // The kind that was not ticked stays with the origin.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_ObjetosMov WHERE Codigo_Comp = 'AS-1'").toInt(), 1);
    // The destination keeps its current lawsuit; the moved one gives the mark up.
    EXPECT_EQ(scalar("SELECT D_NumPrc FROM Rirod_Distribuicao WHERE Codigo_Comp = 'AS-2' AND D_Atual = 1").toString(),
              QStringLiteral("222"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Distribuicao WHERE Codigo_Comp = 'AS-2'").toInt(), 2);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Operacao = 'TR.Movimentacao' AND Par1 = 'AS-2' AND "
                     "Par2 = 'AS-1'")
                  .toInt(),
              1);
}

TEST_P(TrocaPastaTest, ACopyInsertsTheSelectedMovementsInSelectionOrder)
{
    // The rows differ in lawyer and in MCliente, so the copy can be checked for each field.
    db().exec("INSERT INTO Rirod_ProcMov (Codigo_Comp, Data, Advogado, Descricao, MCliente) VALUES "
              "('AS-1', '2026-02-01', 'L1', 'primeira', 1), ('AS-1', '2026-02-02', 'L2', 'segunda', 0)");
    auto* w = show(new TFrmTrocaPasta);
    w->rgOpcoes2->setChecked(true);
    EXPECT_EQ(w->btnTrocar->text(), QStringLiteral("&Copiar"));
    EXPECT_TRUE(w->grpMovimentacao->isVisibleTo(w));
    type(w, "edtPastasDe", "AS-1");
    w->edtPastasDeExit();
    // The list of movements is filled when the origin field is left.
    ASSERT_EQ(w->tdbMov->rowCount(), 2);
    click(w, "btnTrocar");
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Informe a pasta de destino."));
    type(w, "edtPastaDestino", "AS-2");
    w->edtPastaDestinoExit();
    // With no movement selected the message is the same, and the count below shows that nothing
    // was inserted.
    click(w, "btnTrocar");
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Movimentações copiadas com sucesso."));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_ProcMov WHERE Codigo_Comp = 'AS-2'").toInt(), 0);

    int segunda = -1;
    // The row is found by the lawyer's name, so the test does not depend on how the list is
    // sorted.
    for (int i = 0; i < 2; ++i)
        if (w->tdbMov->item(i, 3) && w->tdbMov->item(i, 2)->text() == QStringLiteral("Marta")) segunda = i;
    ASSERT_GE(segunda, 0);
    auto* sel = w->tdbMov->selectionModel();
    // Select adds to the selection without clearing it, and Rows widens it to the whole line. The
    // later movement is picked first, against the order of the data.
    sel->select(w->tdbMov->model()->index(segunda, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    sel->select(w->tdbMov->model()->index(1 - segunda, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    click(w, "btnTrocar");
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Movimentações copiadas com sucesso."));
    QStringList copiadas;
    // Ident grows with each insert, so this order shows the order in which the copies were
    // written.
    db::Query q = db().select("SELECT Descricao, Advogado, MCliente FROM Rirod_ProcMov WHERE Codigo_Comp = 'AS-2' "
                              "ORDER BY Ident");
    while (q.next()) copiadas << q.value(0).toString() + '|' + q.value(1).toString() + '|' + q.value(2).toString();
    EXPECT_EQ(copiadas, (QStringList{"segunda|L2|0", "primeira|L1|1"}));
    // A copy leaves the origin's movements in place, unlike the transfer.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_ProcMov WHERE Codigo_Comp = 'AS-1'").toInt(), 2);
}

LAVRIX_INSTANTIATE_DB_TEST(TrocaPastaTest);

} // namespace
} // namespace lavrix::test
