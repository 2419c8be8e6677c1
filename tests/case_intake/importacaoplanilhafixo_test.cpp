// The fixed-layout workbook import: the layout table and its look-ups, the
// layout check as a table of workbooks, the field rules on both engines,
// a three-row workbook run end to end (folders with their child rows,
// a process already registered skipped, an association asked once across
// case and accents, an abort that writes nothing), and the window with its
// worker thread answering the association dialog from the screen harness.
#include "case_intake/data/importplanfixodados.h"
#include "case_intake/rules/importplanfixo.h"
#include "case_intake/rules/layoutfixo.h"
#include "case_intake/rules/validalayoutplanilha.h"
#include "case_intake/screens/tfrm_importacao_planilha_fixo.h"
#include "core/routines/localfiles.h"
#include "core/routines/log.h"
#include "core/routines/processos.h"
#include "core/session.h"
#include "platform/db/sqltext.h"
#include "support/screentest.h"
#include "support/sheetfixture.h"
#include "ui_common/shellopen.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>

using namespace lavrix;
using namespace lavrix::case_intake;

namespace {

// The literals here hold accented Portuguese, so they are decoded as UTF-8; a Latin-1 conversion
// would turn one accented letter into two characters and the message comparisons would fail.
QString u8(const char* t) { return QString::fromUtf8(t); }

// A unified number with right check digits from its 18 other digits.
QString numeroCnj(const QString& n7, const QString& resto11)
{
    // The check digits are computed over the 18 digits without them and then put after the first
    // seven. resto11 is cut as 4, 1, 2 and 4 digits, so "0000101" with "20248260100" gives
    // 0000101-DD.2024.8.26.0100, where DD is the computed pair. Shorter input would give a
    // malformed number, as no length is checked.
    const QString dv = core::DigitosVerificadoresCNJ(n7 + resto11);
    return n7 + QLatin1Char('-') + dv + QLatin1Char('.') + resto11.left(4) + QLatin1Char('.') + resto11.mid(4, 1) +
           QLatin1Char('.') + resto11.mid(5, 2) + QLatin1Char('.') + resto11.mid(7, 4);
}

using Linha = QMap<QString, QJsonValue>;

// The workbook's rows as write_sheet.py takes them: the 117 names, then
// each row's cells by field name.
QString linhasJson(const QList<Linha>& linhas, const QStringList& cabecalho = CabecalhoLayoutFixo())
{
    QJsonArray rows;
    QJsonArray h;
    for (const QString& c : cabecalho) h.append(c);
    rows.append(h);
    // Cells follow the order of cabecalho, not of the map. A field the row does not hold becomes a
    // JSON null and so keeps its place, while a field whose name is not in cabecalho is dropped
    // without notice. A test can therefore take a column out by passing a shorter header with
    // unchanged rows.
    for (const Linha& l : linhas) {
        QJsonArray r;
        for (const QString& c : cabecalho) r.append(l.value(c, QJsonValue()));
        rows.append(r);
    }
    return QString::fromUtf8(QJsonDocument(rows).toJson(QJsonDocument::Compact));
}

// The date is wrapped in an object so that it stays distinct from a plain string, which stands for
// a text cell.
QJsonValue data(const char* iso) { return QJsonObject{{"date", QString::fromLatin1(iso)}}; }

// --- the layout table --------------------------------------------------------------

TEST(LayoutFixoTest, TheHeaderKeysAndMapAgree)
{
    const QStringList& c = CabecalhoLayoutFixo();
    // The size is asserted, not just expected, because first() and last() below need a list that
    // is not empty.
    ASSERT_EQ(c.size(), 117);
    EXPECT_EQ(c.first(), u8("Pasta.Processo"));
    EXPECT_EQ(c.last(), u8("Produto.Valor"));
    // A set drops repeats, so 117 here means that no name occurs twice. A repeated name would
    // leave a look-up by name with two possible columns.
    EXPECT_EQ(QSet<QString>(c.begin(), c.end()).size(), 117);
    // Each name in the three rule lists must also exist in the layout. The look-up by name alone
    // counts from 1, so a misspelt entry shows up as 0.
    for (const QString& f : CamposSempreObrigatorios() + CamposData() + CamposFormatoTexto())
        EXPECT_GT(ColunaCampoPlanilha(f), 0) << f.toStdString();
    EXPECT_EQ(int(MapaCamposLayout().size()), 117);
    // The groups are added up and compared with the whole layout, so a field added to the header
    // but to no group makes the sum fall short of 117.
    int grupos = 0;
    for (GrupoLayout g : GruposLayout()) grupos += int(CamposDoGrupo(g).size());
    EXPECT_EQ(grupos, 117);
    // The key is found whatever the case of the field name. A field that is not resolved through
    // an association, such as Pasta.Descricao, answers an empty key.
    EXPECT_EQ(ChaveAssociacaoCampo(u8("pasta.cliente")), u8("sCliente"));
    EXPECT_EQ(ChaveAssociacaoCampo(u8("Produto.Categoria")), u8("sProdutoCategoria"));
    EXPECT_TRUE(ChaveAssociacaoCampo(u8("Pasta.Descricao")).isEmpty());
}

// The two forms of the look-up count differently. With the name alone the result is the position
// in the fixed layout, from 1, with 0 for an unknown name. With a header list it is an index into
// that list, from 0, with -1 when absent. Mixing them up would read the neighbouring column.
TEST(LayoutFixoTest, ColumnsAreFoundByPositionAndByHeaderWithoutBlanksAccentsOrCase)
{
    EXPECT_EQ(ColunaCampoPlanilha(u8("PASTA.PROCESSO")), 1);
    EXPECT_EQ(ColunaCampoPlanilha(u8("Produto.Valor")), 117);
    EXPECT_EQ(ColunaCampoPlanilha(u8("Pasta.Inexistente")), 0);
    // Blanks around and inside the name, accents and case are all varied here: " pasta . Cliénte "
    // must still be found as Pasta.Cliente, at index 1 of this list.
    const QStringList cab{u8("Outra"), u8(" pasta . Cliénte "), u8("Distribuição.Instância")};
    EXPECT_EQ(ColunaCampoPlanilha(u8("Pasta.Cliente"), cab), 1);
    EXPECT_EQ(ColunaCampoPlanilha(u8("Distribuicao.Instancia"), cab), 2);
    EXPECT_EQ(ColunaCampoPlanilha(u8("Pasta.Setor"), cab), -1);
}

// --- the layout check --------------------------------------------------------------------

PlanilhaImportacao planilhaDe(const QStringList& cabecalho, const QList<QList<spreadsheet::Cell>>& linhas)
{
    PlanilhaImportacao p;
    p.cabecalho = cabecalho;
    for (const auto& l : linhas) p.linhas.emplace_back(l.begin(), l.end());
    return p;
}

// Each case is a one-row workbook, and the whole list of messages is compared. A case therefore
// fails on a missing message and equally on an extra one.
TEST(ValidaLayoutPlanilhaTest, EachCheckAnswersItsProblems)
{
    const QString bom = numeroCnj(u8("0001234"), u8("20248260100"));
    // The check digits of this numbering are 98 minus a remainder of a division by 97, which gives
    // 02 to 98. A pair of 00 is thus wrong for any other digits.
    const QString ruim = u8("0001234-00.2024.8.26.0100");
    const QStringList todos = CabecalhoLayoutFixo();
    // These come from the look-up with a header list, so they count from 0 and can index the row's
    // cells directly.
    const int pp = ColunaCampoPlanilha(u8("Pasta.Processo"), todos);
    const int dp = ColunaCampoPlanilha(u8("Distribuicao.Processo"), todos);
    const int de = ColunaCampoPlanilha(u8("Pasta.DataEntrada"), todos);
    // The row has a cell for every column, and those not set stay empty. Only the two process
    // numbers and the entry date vary, so a message can come only from them or from a rule about
    // empty cells.
    auto linha = [&](const QString& p, const QString& d, const spreadsheet::Cell& data) {
        QList<spreadsheet::Cell> l(todos.size());
        l[pp] = spreadsheet::textCell(p);
        l[dp] = spreadsheet::textCell(d);
        l[de] = data;
        return l;
    };
    // cnj stands for the check box: the same wrong number is reported with it on and accepted with
    // it off. The date and the equality of the two process numbers are checked even when it is
    // off.
    struct Caso {
        const char* nome;
        QList<QList<spreadsheet::Cell>> linhas;
        bool cnj;
        QStringList esperado;
    };
    // The dates sit on the edges of the rule: 31/02/2020 is no calendar day, 31/12/1899 is the
    // last day before the lower limit, and 29/02/2020 exists because 2020 is a leap year. An empty
    // date cell brings no message here.
    const QList<Caso> casos{
        {"tudo certo", {linha(bom, bom, spreadsheet::dateCell(QDate(2020, 2, 28)))}, true, {}},
        {"texto de data impossível",
         {linha(bom, bom, spreadsheet::textCell(u8("31/02/2020")))},
         false,
         {u8(" A coluna Pasta.DataEntrada possui uma data inválida : Linha = 2")}},
        {"data antes de 1900",
         {linha(bom, bom, spreadsheet::textCell(u8("31/12/1899")))},
         false,
         {u8(" A coluna Pasta.DataEntrada possui uma data inválida : Linha = 2")}},
        {"texto de data válido", {linha(bom, bom, spreadsheet::textCell(u8("29/02/2020")))}, false, {}},
        {"processos diferentes",
         {linha(bom, u8("123"), {})},
         false,
         {u8(" O número do processo Pasta(") + bom + u8(") está diferente da Distribuição(123) : Linha = 2")}},
        {"CNJ inválido com a caixa marcada",
         {linha(ruim, ruim, {})},
         true,
         {u8("Número do processo inválido.") + ruim + u8(" Linha ( 2 )")}},
        {"CNJ inválido sem a caixa", {linha(ruim, ruim, {})}, false, {}},
    };
    for (const Caso& c : casos) {
        OpcoesLayout o;
        o.validaCnj = c.cnj;
        EXPECT_EQ(InconsistenciasDados(planilhaDe(todos, c.linhas), o), c.esperado) << c.nome;
    }
}

TEST(ValidaLayoutPlanilhaTest, MissingAndUnknownHeadersAndTheirExceptions)
{
    // One name is removed and one foreign name added, so the two look-ups must each report their
    // own and not the other's.
    QStringList cab = CabecalhoLayoutFixo();
    cab.removeAll(u8("Pasta.Cliente"));
    cab << u8("Coluna Extra");
    OpcoesLayout o;
    const PlanilhaImportacao p = planilhaDe(cab, {});
    EXPECT_EQ(CamposAusentes(p, o), QStringList{u8("Pasta.Cliente")});
    EXPECT_EQ(CamposDesconhecidos(p), QStringList{u8("Coluna Extra")});
    EXPECT_EQ(MensagemLayoutInvalido({u8("Pasta.Cliente")}),
              u8("ATENÇÃO : O layout está inválido, os campos abaixo não se encontram na planilha -> \r* Pasta.Cliente\r"));
    // Without the products tab and the format tab their names may be left out.
    QStringList semGrupos;
    // Leaving out both families of names removes 25 columns, and with the default options all of
    // them are reported missing. Once both options are off the same workbook has nothing missing.
    for (const QString& c : CabecalhoLayoutFixo())
        if (!c.startsWith(u8("Produto.")) && !c.startsWith(u8("Pasta.Formato"))) semGrupos << c;
    EXPECT_EQ(CamposAusentes(planilhaDe(semGrupos, {}), o).size(), 25);
    o.abaProdutoPastas = false;
    o.mostraTabFormato = false;
    EXPECT_TRUE(CamposAusentes(planilhaDe(semGrupos, {}), o).isEmpty());
}

// --- the run ---------------------------------------------------------------------------

class InteracaoRoteirizada : public InteracaoImportacao {
public:
    // The progress counts are ignored; only the stage names are kept, in the order they arrive.
    void informa(const QString& etapa, int, int) override { etapas << etapa; }
    QString associa(const PedidoAssociacao& p) override
    {
        // The request is recorded before the abort flag is set, so a test can still see what was
        // asked. The answer is returned even when aborting, which means the run has to look at the
        // flag after the question and not rely on the answer alone.
        pedidos << p;
        if (abortaAoPerguntar) abortar->store(true);
        return resposta;
    }
    QString codigoPasta(const QString&) override { return {}; }
    QStringList etapas;
    QList<PedidoAssociacao> pedidos;
    QString resposta;
    bool abortaAoPerguntar = false;
    // Not owned. It must point to the flag given to the run before abortaAoPerguntar is turned on,
    // since associa() uses it without a null check.
    std::atomic<bool>* abortar = nullptr;
};

// Each test gets a fresh instance, and with it a new temporary folder and its own set of rows. The
// seeded tables hold just enough codes for the row built by linha() to be resolved.
class ImportacaoPlanilhaFixoTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A return inside the base SetUp() leaves only that function, so a skip or a fatal failure
        // there has to be checked here, before the database is used.
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(dir.isValid());
        // The log folder, the user's configuration folder and the session are shared by the whole
        // process. They are pointed at this test's folder here and put back in TearDown().
        core::log::setTempFolderForTesting(dir.filePath(u8("tmp")));
        core::LocalFiles::setUserConfigFolder(dir.filePath(u8("cfg")));
        core::session().userCode = u8("ADM");
        // The short code ALF is the prefix of the folder codes the tests expect, such as
        // ALF-000901.
        db().exec(u8("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, TipoCF, Status, Short_code) VALUES "
                     "('CLI', 'Cliente Alfa', 'Cliente Alfa S.A.', 'C', 'Ativo', 'ALF')"));
        db().exec(u8("INSERT INTO Rirod_Setor (Codigo, Descricao) VALUES ('01', 'Contencioso')"));
        // Neither unit is called "Matriz São Paulo" or "Sede Nova", so those values in a workbook
        // lead to the association question.
        db().exec(u8("INSERT INTO Rirod_Unidade (Codigo, Descricao) VALUES ('MTZ', 'Matriz'), ('FIL', 'Filial')"));
        db().exec(u8("INSERT INTO Rirod_Instancia (Codigo, Descicao) VALUES ('1', '1ª Instância')"));
        db().exec(u8("INSERT INTO Rirod_Objetos (Codigo, Descricao) VALUES ('DANO', 'Danos morais')"));
        db().exec(u8("INSERT INTO Rirod_CodMov (Codigo, Descricao) VALUES ('AUD', 'Audiência')"));
        db().exec(u8("INSERT INTO Rirod_Advogado (Codigo, Nome) VALUES ('ADV1', 'Ana Souza')"));
        db().exec(u8("INSERT INTO rirod_produto (codigo_produto, descricao) VALUES ('TV', 'Televisor')"));
        // The three numbers differ in their first seven digits, and the check digits are computed
        // for each one.
        p1 = numeroCnj(u8("0000101"), u8("20248260100"));
        p2 = numeroCnj(u8("0000202"), u8("20248260100"));
        p3 = numeroCnj(u8("0000303"), u8("20248260100"));
        // This folder serves two purposes: it makes p3 a process already registered, and its
        // number 000900 makes 000901 the next one for ALF. The process number is stored both
        // formatted and as digits only.
        db().exec(u8("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, NumPrc1, NumPrc1_Sonumeros) "
                     "VALUES ('ALF-000900', 'ALF', '000900', 'CLI', :n, :d)"),
                  {{"n", p3}, {"d", db::soNumeros(p3)}});
    }
    void TearDown() override
    {
        // googletest calls TearDown() even after SetUp() has failed or skipped, so these resets
        // must also work when nothing was set. The access string is cleared here because some
        // tests set it themselves.
        core::LocalFiles::setUserConfigFolder({});
        core::log::setTempFolderForTesting({});
        core::session().userCode.clear();
        core::session().access.clear();
        ScreenTest::TearDown();
    }
    // Some cells hold a code (01, 1, AUD, ADV1) and others a description (Cliente Alfa, Danos
    // morais, Televisor), so both ways of naming a record are tried. The process number goes into
    // both the folder and the distribution, as the layout check reports a difference between them.
    Linha linha(const QString& processo, const QString& unidade)
    {
        return {{u8("Pasta.Processo"), processo},
                {u8("Pasta.Cliente"), u8("Cliente Alfa")},
                {u8("Pasta.Setor"), u8("01")},
                {u8("Pasta.Descricao"), u8("Indenização")},
                {u8("Pasta.Unidade"), unidade},
                {u8("Pasta.ValorDaCausa"), 1234.56},
                {u8("Distribuicao.Processo"), processo},
                {u8("Distribuicao.Instancia"), u8("1")},
                {u8("Distribuicao.DataEntrada"), data("2024-02-01")},
                {u8("Objeto.Objeto"), u8("Danos morais")},
                {u8("Movimentacao.Movimentacao"), u8("AUD")},
                {u8("Movimentacao.Data"), data("2024-03-01")},
                {u8("Movimentacao.Descricao"), u8("Audiência designada")},
                {u8("Prazo.Prazo"), data("2024-04-10")},
                {u8("Prazo.PrazoPara"), u8("ADV1")},
                {u8("Produto.Nome"), u8("Televisor")},
                {u8("Produto.Valor"), 1999.9}};
    }
    QString planilha(const QList<Linha>& linhas)
    {
        // The counter gives each call its own file name, carteira1.xlsx and then carteira2.xlsx,
        // so a test can write several workbooks without overwriting one.
        const QString caminho = dir.filePath(u8("carteira%1.xlsx").arg(++m_n));
        test::escrevePlanilha(caminho, linhasJson(linhas));
        return caminho;
    }
    // The workbook is read back from the file, so the run gets cells as the reader types them and
    // not as the test wrote them.
    PlanilhaImportacao le(const QString& caminho) { return PlanilhaDeFolha(spreadsheet::readSheet(caminho, 0)); }
    ContextoImportPlanFixo contexto()
    {
        ContextoImportPlanFixo c;
        c.usuario = u8("ADM");
        c.computador = u8("ESTACAO1");
        // Pasta.Unidade is made required and is the one optional field left out of the not-asked
        // list. Any question beyond the always-required fields can then only be about the unit,
        // which is what lets the tests count the questions.
        c.obrigatorios = {u8("Pasta.Unidade")};
        for (const QString& campo : CabecalhoLayoutFixo())
            if (!CampoSempreObrigatorio(campo) && campo != u8("Pasta.Unidade")) c.naoSolicita << ChaveAssociacaoCampo(campo);
        return c;
    }
    int conta(const QString& sql) { return scalar(sql).toInt(); }

    // Removes its folder when the fixture is destroyed, after TearDown() has moved the log and
    // configuration folders elsewhere.
    QTemporaryDir dir;
    QString p1, p2, p3;
    int m_n = 0;
};

TEST_P(ImportacaoPlanilhaFixoTest, ThreeRowsWriteTwoFoldersWithTheirRowsAndSkipTheRegisteredProcess)
{
    // The first two rows name the same unit in different spelling, and the third carries the
    // registered process. The rows thus cover the question, its reuse and the skip in one run.
    const PlanilhaImportacao p =
        le(planilha({linha(p1, u8("Matriz São Paulo")), linha(p2, u8("MATRIZ SAO PAULO")), linha(p3, u8("Matriz"))}));
    InteracaoRoteirizada ui;
    ui.resposta = u8("MTZ");
    std::atomic<bool> abortar{false};
    const ResultadoImportPlanFixo r = ExecutaImportPlanFixo(db(), p, contexto(), ui, abortar);
    // Stops here on failure, with the run's own messages in the output, because the checks below
    // read the folders it created.
    ASSERT_EQ(r.status, StatusSucesso) << r.mensagem.toStdString() << r.erros.join('\n').toStdString();
    // The value was asked once; the other spelling found the saved association.
    ASSERT_EQ(ui.pedidos.size(), 1);
    EXPECT_EQ(ui.pedidos.first().valor, u8("Matriz São Paulo"));
    EXPECT_TRUE(ui.pedidos.first().obrigatorio);
    EXPECT_EQ(conta(u8("SELECT COUNT(*) FROM Rirod_ImportPlan_Assoc WHERE nome_tabela = 'Rirod_Unidade' AND desc_Lavrix = 'MTZ'")), 1);
    // The numbering goes on from the seeded ALF-000900, and the skipped third row uses up no
    // number.
    ASSERT_EQ(r.pastas, (QStringList{u8("ALF-000901"), u8("ALF-000902")}));
    EXPECT_EQ(r.jaCadastrados, QStringList{u8("Processo : ") + p3 + u8(" - Pasta : ALF-000900")});
    const QString pasta = r.pastas.first();
    EXPECT_EQ(scalar(u8("SELECT Cliente FROM Rirod_Pastas WHERE Codigo_Comp = :p"), {{"p", pasta}}).toString(), u8("CLI"));
    EXPECT_EQ(scalar(u8("SELECT Unidade FROM Rirod_Pastas WHERE Codigo_Comp = :p"), {{"p", pasta}}).toString(), u8("MTZ"));
    // Compared as Currency and not as a floating-point number, so 1234.56 has to match exactly
    // whatever type the database returns.
    EXPECT_EQ(Currency::fromVariant(scalar(u8("SELECT ValorCausa FROM Rirod_Pastas WHERE Codigo_Comp = :p"), {{"p", pasta}})),
              *Currency::parse(u8("1234.56")));
    EXPECT_EQ(scalar(u8("SELECT D_NumPrc FROM Rirod_Distribuicao WHERE Codigo_Comp = :p AND D_Atual = 1"), {{"p", pasta}})
                  .toString(),
              p1);
    EXPECT_EQ(scalar(u8("SELECT Objeto FROM Rirod_ObjetosMov WHERE Codigo_Comp = :p"), {{"p", pasta}}).toString(), u8("DANO"));
    EXPECT_EQ(scalar(u8("SELECT CodMov FROM Rirod_ProcMov WHERE Codigo_Comp = :p"), {{"p", pasta}}).toString(), u8("AUD"));
    EXPECT_EQ(scalar(u8("SELECT Data_Prazo FROM Rirod_Agenda_table WHERE Pasta = :p"), {{"p", pasta}}).toDateTime().date(),
              QDate(2024, 4, 10));
    EXPECT_EQ(scalar(u8("SELECT pp.valor_prod FROM Rirod_Pasta_Produto pp JOIN Rirod_Pastas p ON p.id_pasta = pp.id_pasta "
                        "WHERE p.Codigo_Comp = :p"),
                     {{"p", pasta}})
                  .toDouble(),
              1999.9);
    // The history rows carry the computer name from contexto() in the ip column.
    EXPECT_EQ(conta(u8("SELECT COUNT(*) FROM Rirod_ImportPlan_Hist WHERE codigo_Comp = '") + pasta + u8("' AND ip = 'ESTACAO1'")), 6);
    // One audit row for each new folder; the skipped row leaves none. The count of three below is
    // the seeded folder plus these two.
    EXPECT_EQ(conta(u8("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TPastas' AND Operacao = 'Inserir'")), 2);
    EXPECT_EQ(conta(u8("SELECT COUNT(*) FROM Rirod_Pastas WHERE Codigo = 'ALF'")), 3);
}

TEST_P(ImportacaoPlanilhaFixoTest, AProblemRowStopsTheWritingAndTheAbortWritesNothing)
{
    Linha semSetor = linha(p1, u8("Matriz"));
    // Only the value is removed. The column stays in the workbook, so this is the rule for
    // required fields at work and not the layout check.
    semSetor.remove(u8("Pasta.Setor"));
    InteracaoRoteirizada ui;
    std::atomic<bool> abortar{false};
    ResultadoImportPlanFixo r = ExecutaImportPlanFixo(db(), le(planilha({semSetor})), contexto(), ui, abortar);
    EXPECT_EQ(r.status, StatusErros);
    EXPECT_TRUE(r.erros.join('\n').contains(u8("O campo Pasta.Setor é obrigatório.")));
    // The one folder is the seeded one.
    EXPECT_EQ(conta(u8("SELECT COUNT(*) FROM Rirod_Pastas")), 1);

    // "Abortar Importação" on the question: no status, nothing written.
    ui.abortaAoPerguntar = true;
    // The script gets the same flag that is passed to the run, so setting it inside the question
    // is seen by the run. "Sede Nova" matches no unit, which is what brings the question up.
    ui.abortar = &abortar;
    r = ExecutaImportPlanFixo(db(), le(planilha({linha(p1, u8("Sede Nova")), linha(p2, u8("Matriz"))})), contexto(), ui, abortar);
    EXPECT_TRUE(r.abortado);
    // An abort is told apart from a failure: abortado is set while the status stays idle. No
    // association may be saved either, or the next run would reuse an answer that was never given.
    EXPECT_EQ(r.status, StatusOcioso);
    EXPECT_EQ(conta(u8("SELECT COUNT(*) FROM Rirod_Pastas")), 1);
    EXPECT_EQ(conta(u8("SELECT COUNT(*) FROM Rirod_ImportPlan_Assoc")), 0);
}

TEST_P(ImportacaoPlanilhaFixoTest, ANewDistributionBecomesAFolderBoundToTheDefaultMonitoringRule)
{
    // The distribution waits with importado = 0, and its key is the digits of the process number
    // alone.
    db().exec(u8("INSERT INTO Rirod_Vigilo_Distribuicao (chave, nr_processo, importado) VALUES (:c, :n, 0)"),
              {{"c", db::soNumeros(p1)}, {"n", p1}});
    ContextoImportPlanFixo ctx = contexto();
    ctx.novasDistribuicoes = true;
    InteracaoRoteirizada ui;
    ui.resposta = u8("MTZ");
    std::atomic<bool> abortar{false};
    const ResultadoImportPlanFixo r = ExecutaImportPlanFixo(db(), le(planilha({linha(p1, u8("Matriz"))})), ctx, ui, abortar);
    ASSERT_EQ(r.status, StatusSucesso) << r.mensagem.toStdString();
    const QString pasta = r.pastas.value(0);
    // The filter is part of the check: the folder code is found only if the row was marked as
    // imported, with its status and the user's code. Otherwise the result is empty and differs
    // from pasta.
    EXPECT_EQ(scalar(u8("SELECT codigo_comp FROM Rirod_Vigilo_Distribuicao WHERE importado = 1 AND status = 1 AND usuario = 'ADM'"))
                  .toString(),
              pasta);
    EXPECT_FALSE(scalar(u8("SELECT data_nova_distribuicao FROM Rirod_Pastas WHERE Codigo_Comp = :p"), {{"p", pasta}}).isNull());
    EXPECT_EQ(scalar(u8("SELECT nome_regra FROM Rirod_PluvoConfigRegra WHERE busca_peca = 2")).toString(),
              u8("Vigilo Andamentos\\Peças"));
    EXPECT_EQ(scalar(u8("SELECT codigo_instancia FROM Rirod_PluvoConfigRegraProcessos WHERE codigo_comp = :p"), {{"p", pasta}})
                  .toString(),
              u8("1"));
}

TEST_P(ImportacaoPlanilhaFixoTest, FieldRulesLoadSaveForEveryoneAndKeepTheEarlierOnFailure)
{
    // Set before the window is created, since the configuration tab is visible only to a user with
    // this access.
    core::session().access = u8("P6");
    auto* w = show(new TFrm_Importacao_Planilha_Fixo);
    auto* abas = find<QTabWidget>(w, u8("PageControl1"));
    const int config = abas->indexOf(find<QWidget>(w, u8("Tbs_Configuracao")));
    ASSERT_TRUE(abas->isTabVisible(config));
    abas->setCurrentIndex(config);
    // Reads the ticks from the widget on each call, so it can be used again after every reload.
    auto marcados = [&] {
        QStringList l;
        auto* lista = find<QListWidget>(w, u8("Chq_List_Campos"));
        for (int i = 0; i < lista->count(); ++i)
            if (lista->item(i)->checkState() == Qt::Checked) l << lista->item(i)->text();
        return l;
    };
    // Neither: only the ten; every other key is in the not-asked list.
    QStringList dez = CamposSempreObrigatorios(), lidos = marcados();
    dez.sort();
    lidos.sort();
    EXPECT_EQ(lidos, dez);
    EXPECT_EQ(marcados().size(), 10);
    EXPECT_TRUE(w->naoSolicita().contains(u8("sUnidade")));
    EXPECT_FALSE(w->naoSolicita().contains(u8("sCliente")));
    // "TodosUsuarios" only: applied and the box ticked.
    GravaRegrasCampos(db(), u8("ADM"), true, {{u8("Pasta.Unidade"), true}});
    w->CarregaConfigCamposImportacao();
    EXPECT_TRUE(marcados().contains(u8("Pasta.Unidade")));
    EXPECT_TRUE(find<QCheckBox>(w, u8("Chq_regra_validacao"))->isChecked());
    EXPECT_FALSE(w->naoSolicita().contains(u8("sUnidade")));
    // The user's own rows win.
    GravaRegrasCampos(db(), u8("ADM"), false, {{u8("Pasta.Moeda"), true}, {u8("Pasta.Unidade"), false}});
    w->CarregaConfigCamposImportacao();
    EXPECT_TRUE(marcados().contains(u8("Pasta.Moeda")));
    EXPECT_FALSE(marcados().contains(u8("Pasta.Unidade")));
    // Saving for everyone through the window replaces every user's rows.
    ASSERT_TRUE(click(w, u8("Btn_Config")));
    find<QCheckBox>(w, u8("Chq_regra_validacao"))->setChecked(true);
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, u8("Btn_Config")));
    EXPECT_EQ(prompts.lastText(), u8("Configuração salva com sucesso !"));
    // The user's own rows must go, as they would otherwise still win over the rules just saved for
    // everyone. One row per layout field remains, 117 in all, and Pasta.Moeda keeps the tick it
    // had in the window.
    EXPECT_EQ(conta(u8("SELECT COUNT(*) FROM Rirod_ImportPlan_Config WHERE usuario = 'ADM'")), 0);
    EXPECT_EQ(conta(u8("SELECT COUNT(*) FROM Rirod_ImportPlan_Config WHERE usuario = 'TodosUsuarios'")), 117);
    EXPECT_EQ(conta(u8("SELECT COUNT(*) FROM Rirod_ImportPlan_Config WHERE usuario = 'TodosUsuarios' AND obrigatorio = 1 "
                       "AND campo_planilha = 'Pasta.Moeda'")),
              1);
    // A save that fails halfway keeps the rules in force.
    EXPECT_ANY_THROW(GravaRegrasCampos(db(), u8("ADM"), true, {{u8("Pasta.Rito"), true}, {QString(), true}}));
    EXPECT_EQ(conta(u8("SELECT COUNT(*) FROM Rirod_ImportPlan_Config WHERE usuario = 'TodosUsuarios'")), 117);
}

TEST_P(ImportacaoPlanilhaFixoTest, TheWindowRunsTheWorkerAndTheAssociationDialogIsAnsweredWhileItWaits)
{
    // Written before the window is created, so the unit is already required and asked when the
    // configuration is loaded.
    db().exec(u8("INSERT INTO Rirod_ImportPlan_Config (usuario, campo_planilha, obrigatorio, nao_solicitacampo) VALUES "
                 "('TodosUsuarios', 'Pasta.Unidade', 1, 0)"));
    const QString caminho = planilha({linha(p1, u8("Matriz São Paulo"))});
    auto* w = show(new TFrm_Importacao_Planilha_Fixo);
    // Answers are queued before the click, because the file choice and the question come up while
    // the click is still being handled.
    prompts.answerFile(caminho);
    prompts.answer(ui::Answer::No); // "Deseja visualizar os registros da planilha no Lavrix ?"
    ASSERT_TRUE(click(w, u8("SB_Sel_Remessa")));
    ASSERT_TRUE(isEnabled(w, u8("Btn_Importacao")));
    bool respondido = false;
    // The import is started from this thread and the dialog is modal, so the test cannot simply
    // wait for it and then click. A timer keeps firing while events are processed, looks for the
    // dialog and answers it from inside.
    QTimer sonda;
    QObject::connect(&sonda, &QTimer::timeout, [&] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // The object name is checked because some other modal window could be active. The flag
        // keeps a later tick from answering a dialog that is already closing.
        if (!d || d->objectName() != u8("TFrm_Importacao_Planilha_Fixo_Assoc") || respondido) return;
        auto* grade = d->findChild<QTableWidget*>(u8("Grd_Registros"));
        for (int i = 0; i < grade->rowCount(); ++i)
            if (grade->item(i, 0)->text() == u8("MTZ")) grade->selectRow(i);
        // Set before the click, so a tick that arrives while the click is being handled finds the
        // work done.
        respondido = true;
        d->findChild<QPushButton*>(u8("Btn_Selecionar"))->click();
    });
    sonda.start(10);
    ASSERT_TRUE(click(w, u8("Btn_Importacao")));
    QElapsedTimer relogio;
    // Events have to be processed while waiting: the dialog and the timer live in this thread, and
    // the worker stands still until the dialog is answered. The limit of 30 seconds turns a hang
    // into a failed check.
    relogio.start();
    while (w->emExecucao() && relogio.elapsed() < 30000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // One more pass delivers events that were posted as the run ended.
    QCoreApplication::processEvents();
    ASSERT_FALSE(w->emExecucao());
    EXPECT_TRUE(respondido);
    // The timer's handler is called directly, so the closing message does not depend on when the
    // timer fires. The second call must add nothing, which leaves two records: the question about
    // viewing the rows and this message.
    w->Timer1Timer();
    EXPECT_EQ(prompts.lastText(), u8("Importação finalizada com sucesso ! "));
    w->Timer1Timer(); // once per run
    EXPECT_EQ(prompts.records().size(), 2);
    // The seeded folder has no unit, so the one found is the folder just imported, with the code
    // chosen in the dialog.
    EXPECT_EQ(conta(u8("SELECT COUNT(*) FROM Rirod_Pastas WHERE Unidade = 'MTZ'")), 1);
    EXPECT_TRUE(find<QPlainTextEdit>(w, u8("Mm_Erros_Info"))->toPlainText().contains(u8("ALF-000901")));
    EXPECT_TRUE(isEnabled(w, u8("Btn_Importacao")));
}

TEST_P(ImportacaoPlanilhaFixoTest, ARefusedLayoutWritesNothingAndLeavesTheButtonDisabled)
{
    // (A user without "P6" does not see "Configurações".)
    QStringList cab = CabecalhoLayoutFixo();
    cab.removeAll(u8("Pasta.Setor"));
    const QString caminho = dir.filePath(u8("ruim.xlsx"));
    // The row still holds a value for Pasta.Setor, but linhasJson() follows the shortened header,
    // so neither the name nor the value reaches the file.
    test::escrevePlanilha(caminho, linhasJson({linha(p1, u8("Matriz"))}, cab));
    auto* w = show(new TFrm_Importacao_Planilha_Fixo);
    prompts.answerFile(caminho);
    prompts.answer(ui::Answer::No);
    ASSERT_TRUE(click(w, u8("SB_Sel_Remessa")));
    auto* abas = find<QTabWidget>(w, u8("PageControl1"));
    EXPECT_FALSE(abas->isTabVisible(abas->indexOf(find<QWidget>(w, u8("Tbs_Configuracao")))));
    // The refusal comes at the import, not when the file is chosen: the button can still be
    // clicked here and is disabled afterwards.
    ASSERT_TRUE(click(w, u8("Btn_Importacao")));
    EXPECT_EQ(prompts.lastText(),
              u8("ATENÇÃO : O layout está inválido, os campos abaixo não se encontram na planilha -> \r* Pasta.Setor\r"));
    EXPECT_FALSE(isEnabled(w, u8("Btn_Importacao")));
    EXPECT_EQ(conta(u8("SELECT COUNT(*) FROM Rirod_ImportPlanFixoPastas")), 0);
}

// Parameterized tests do not run until their suite is instantiated, so each fixture in this file
// needs a line of its own.
LAVRIX_INSTANTIATE_DB_TEST(ImportacaoPlanilhaFixoTest);

} // namespace

namespace {

// The model workbook read back by openpyxl: row 1's names with their look,
// and the text format of the seven columns.
class PlanilhaModeloTest : public lavrix::test::ScreenTest {};

TEST_P(PlanilhaModeloTest, TheModelCarriesTheHeaderTheHighlightAndTheTextColumns)
{
    QTemporaryDir dir;
    core::log::setTempFolderForTesting(dir.filePath(u8("tmp")));
    QString aberto;
    // The hook takes the place of opening the workbook in its program. It keeps the path the
    // window would open and answers true, as if that had worked.
    ui_common::setAbreArquivoHook([&aberto](const QString& p) {
        aberto = p;
        return true;
    });
    core::session().access = u8("P6");
    auto* w = show(new TFrm_Importacao_Planilha_Fixo);
    auto* abas = find<QTabWidget>(w, u8("PageControl1"));
    abas->setCurrentWidget(find<QWidget>(w, u8("Tbs_Configuracao")));
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, u8("Btn_GeraPlanilhaExemplo")));
    ui_common::setAbreArquivoHook({});
    core::session().access.clear();
    core::log::setTempFolderForTesting({});
    // An empty path means the workbook was never handed over for opening; the texts of the prompts
    // are printed to show what the window said instead.
    ASSERT_FALSE(aberto.isEmpty()) << prompts.texts().join('|').toStdString();
    EXPECT_EQ(prompts.records().size(), 1); // only the question
    QProcess leitor;
    // The script prints one array per header cell: name, bold, font colour, fill colour, left
    // border, bottom border and number format. The format is taken from the column, not the cell,
    // and a column entry may span several columns, so its range from min to max is spread out
    // first. The path is passed as an argument and arrives as sys.argv[1].
    leitor.start(u8("/usr/bin/python3"),
                 {u8("-c"),
                  u8("import sys, json, openpyxl\n"
                     "from openpyxl.utils import get_column_letter\n"
                     "ws = openpyxl.load_workbook(sys.argv[1]).worksheets[0]\n"
                     "fmt = {}\n"
                     "for k, d in ws.column_dimensions.items():\n"
                     "    for col in range(d.min or 0, (d.max or 0) + 1): fmt[col] = d.number_format\n"
                     "out = []\n"
                     "for c in ws[1]:\n"
                     "    out.append([c.value, c.font.b, (c.font.color.rgb if c.font.color else None),\n"
                     "                c.fill.fgColor.rgb if c.fill and c.fill.fill_type else None, c.border.left.style,\n"
                     "                c.border.bottom.style, fmt.get(c.column, '')])\n"
                     "print(json.dumps(out))\n"),
                  aberto});
    ASSERT_TRUE(leitor.waitForFinished(30000));
    // Output that is not JSON, for instance when the script fails, parses to an empty array. The
    // size check then stops the test and prints the script's error text.
    const QJsonArray celulas = QJsonDocument::fromJson(leitor.readAllStandardOutput()).array();
    ASSERT_EQ(celulas.size(), 117) << leitor.readAllStandardError().toStdString();
    for (int i = 0; i < celulas.size(); ++i) {
        const QJsonArray c = celulas[i].toArray();
        const QString nome = c[0].toString();
        // Compared by position, so the names must also be in the order of the layout.
        EXPECT_EQ(nome, CabecalhoLayoutFixo().at(i));
        EXPECT_TRUE(c[1].toBool()) << nome.toStdString();
        EXPECT_EQ(c[4].toString(), u8("medium")) << nome.toStdString();
        EXPECT_EQ(c[5].toString(), u8("medium")) << nome.toStdString();
        if (CampoSempreObrigatorio(nome)) {
            // openpyxl gives colours with the alpha pair in front, as in FF0000A0, so only the
            // last six digits are compared: white text on the fill 0000A0.
            EXPECT_TRUE(c[2].toString().endsWith(u8("FFFFFF"))) << nome.toStdString();
            EXPECT_TRUE(c[3].toString().endsWith(u8("0000A0"))) << nome.toStdString();
        } else {
            // A cell without a fill comes back as null, which reads as an empty string and passes.
            EXPECT_FALSE(c[3].toString().endsWith(u8("0000A0"))) << nome.toStdString();
        }
        // "@" is the spreadsheet format for text. Comparing the two booleans checks both
        // directions: a listed column must have the format, and a column outside the list must
        // not.
        EXPECT_EQ(c[6].toString() == u8("@"), CamposFormatoTexto().contains(nome)) << nome.toStdString();
    }
}

LAVRIX_INSTANTIATE_DB_TEST(PlanilhaModeloTest);

} // namespace
