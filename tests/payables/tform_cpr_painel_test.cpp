// The record panel of the payables/receivables screen following the current
// record: the billing tabs that appear and go, opening a time sheet and a
// billed folder from them, the pickers (a cancel leaves the field), the
// dated note of "Controle", the receipt "R" through its page lines and the
// voucher "C". The screens it opens are doubles registered by name.
#include "core/access/accesscodes.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/services/formpastas.h"
#include "core/serviceregistry.h"
#include "core/session.h"
#include "payables/data/gravacaocpr.h"
#include "payables/registerpayables.h"
#include "payables/reports/contaspagarcpr.h"
#include "payables/reports/reciboliberapg.h"
#include "payables/rules/historicocpr.h"
#include "payables/rules/recibocpr.h"
#include "payables/rules/vinculoscpr.h"
#include "payables/screens/painelfaturamentocpr.h"
#include "payables/screens/painelpesquisacpr.h"
#include "payables/screens/painelregistrocpr.h"
#include "payables/screens/tform_cpr.h"
#include "platform/report/page.h"
#include "support/screentest.h"
#include "ui_common/acesso.h"
#include "ui_common/reports/cabecalhoempresa.h"
#include "ui_common/reports/relatorios.h"
#include "ui_common/screenregistry.h"
#include "ui_common/seletores.h"
#include "ui_common/telaslancamentopasta.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

using namespace lavrix;
using payables::TForm_cpr;

namespace {

// Decodes a literal as UTF-8. Accented texts such as "Honorários" need this, since Latin-1
// decoding would turn each accented letter into two characters and the comparisons would fail.
QString up(const char* t) { return QString::fromUtf8(t); }

// --- rules ------------------------------------------------------------------

TEST(PainelCprRegras, HoursFooterBeyondADayKeepsTheHours)
{
    // The sum is not folded at 24 hours: three times 10:00 gives 30:00, where time-of-day
    // arithmetic would wrap to 06:00, and 20:00 + 20:00 + 20:30 gives 60:30. An empty list and a
    // null text both count as zero.
    const struct {
        QVariantList tempos;
        const char* total;
    } casos[] = {{{}, "00:00"},
                 {{QString(), up("01:30")}, "01:30"},
                 {{up("23:59")}, "23:59"},
                 {{up("10:00"), up("10:00"), up("10:00")}, "30:00"},
                 {{up("20:00"), up("20:00"), up("20:30")}, "60:30"},
                 {{up("nada"), up("25:00")}, "00:00"}}; // not a time of day: 0
    for (const auto& c : casos) EXPECT_EQ(payables::TotalHorasFichasCPR(c.tempos), up(c.total)) << c.total;
}

TEST(PainelCprRegras, TabsByTheLinks)
{
    using payables::AbasRegistroCPR;
    using payables::VinculosRegistroCPR;
    // With the first four links set and the last one unset, the three billing tabs show and the
    // fourth stays hidden.
    EXPECT_EQ(payables::DecideAbasRegistroCPR({true, true, true, true, false}, true), (AbasRegistroCPR{true, true, true, false}));
    // Service orders only: association rows without items.
    EXPECT_EQ(payables::DecideAbasRegistroCPR({true, false, false, false, false}, true), AbasRegistroCPR{});
    // The fourth tab appears although the second argument is false, so it does not need that
    // switch, and the first three links are unset here.
    EXPECT_EQ(payables::DecideAbasRegistroCPR({false, false, false, true, true}, false), (AbasRegistroCPR{false, false, false, true}));
}

TEST(PainelCprRegras, CellLooks)
{
    using payables::AparenciaCelulaCPR;
    // The first argument picks the stripe while no flag is set: 1 gives a white background, 2 the
    // light grey EDE9ED, both with the same dark text.
    EXPECT_EQ(payables::AparenciaCelulaVinculoCPR(1, false, false), (AparenciaCelulaCPR{Qt::white, QColor(0x575757), false}));
    EXPECT_EQ(payables::AparenciaCelulaVinculoCPR(2, false, false), (AparenciaCelulaCPR{QColor(0xEDE9ED), QColor(0x575757), false}));
    // The first flag replaces the stripe colour, turns the text white and sets the last member of
    // the look.
    EXPECT_EQ(payables::AparenciaCelulaVinculoCPR(2, true, false), (AparenciaCelulaCPR{QColor(0x7575FF), Qt::white, true}));
    // With the second flag added, the colours become grey and black but the last member stays
    // true, so the two flags have to be passed separately.
    EXPECT_EQ(payables::AparenciaCelulaVinculoCPR(2, true, true), (AparenciaCelulaCPR{QColor(0xC0C0C0), Qt::black, true}));
}

TEST(PainelCprRegras, ReceiptPiecesAndNotes)
{
    // The number of digits picks the mask: 14 give a CNPJ, 11 a CPF, and 8 match neither and yield
    // an empty text. The leading space belongs to the result, because the piece is joined straight
    // after the name in the receipt sentence.
    EXPECT_EQ(payables::TextoContribuinteCPR(up("12345678000199")), up(" (CNPJ 12.345.678/0001-99)"));
    EXPECT_EQ(payables::TextoContribuinteCPR(up("12345678909")), up(" (CPF 123.456.789-09)"));
    EXPECT_EQ(payables::TextoContribuinteCPR(up("12345678")), QString());
    // The plural goes with "Honorários", the singular with "Aluguel" and with a missing type. The
    // blanks on both sides are part of the piece, so the sentence needs no separators of its own.
    EXPECT_EQ(payables::ReferenciaReciboCPR(up("Honorários")), up(" referentes "));
    EXPECT_EQ(payables::ReferenciaReciboCPR(up("Aluguel")), up(" referente "));
    EXPECT_EQ(payables::ReferenciaReciboCPR(QString()), up(" referente "));
    // One-digit hour, minute and second check the zero padding: 9, 5 and 1 must print as 09:05:01.
    // The two blanks after "Em" are part of the stored text.
    const QDateTime m(QDate(2026, 12, 30), QTime(9, 5, 1));
    const QString uma = payables::NotaControleCPR(QString(), up("ligou"), m, up("U1"));
    EXPECT_EQ(uma, up("--- Em  30/12/2026 09:05:01 por U1 --- ligou"));
    // The old history comes first and the CR LF goes between the notes. A first note therefore
    // starts without an empty line, and the control test further down can split the field on that
    // separator.
    EXPECT_EQ(payables::NotaControleCPR(uma, up("pagou"), m, up("U2")),
              uma + up("\r\n--- Em  30/12/2026 09:05:01 por U2 --- pagou"));
}

TEST(PainelCprRegras, VoucherCopiesByLogoSetting)
{
    // A voucher line filled by hand, so the layout is tested without a database or a screen.
    payables::LinhaReciboBaixa l;
    l.fornecedor = up("Fornecedor Um SA");
    l.tipoLancamento = up("Não informado");
    l.numero = up("FAT 9");
    l.valor = *Currency::parse(u"1000");
    // The logo is a non-null image, so the cases below differ in the setting and not in whether an
    // image exists.
    const report::FirmHeader firma{up("Escritório Modelo"), up("Rua Um, 10"), QImage(8, 8, QImage::Format_RGB32)};
    for (int usar : {0, 1, 2}) {
        core::PosicaoLogo logo;
        logo.usar = usar;
        logo.alturaBand = 5;
        // The print moment is passed in rather than read from the clock, which makes the "Impresso
        // em" line predictable.
        const QStringList linhas = payables::ContasPagarCPR(l, firma, logo, QDateTime(QDate(2026, 12, 30), QTime(8, 0)))->prepare().lines();
        // The lines are joined so that count() runs over the whole voucher. A text expected twice
        // is one that stands in both copies.
        const QString tudo = linhas.join(QLatin1Char('\n'));
        EXPECT_EQ(tudo.count(up("Fornecedor Um SA")), 2) << usar;
        EXPECT_EQ(tudo.count(up("Contas a Pagar")), 2) << usar;
        EXPECT_EQ(tudo.count(up("Impresso em: 30/12/2026 08:00:00")), 2) << usar;
        // The name in the header is hidden with GRF_usar 2; the second copy keeps it.
        EXPECT_EQ(tudo.count(up("Escritório Modelo")), usar == 2 ? 1 : 2) << usar;
        EXPECT_EQ(tudo.count(up("Rua Um, 10")), 2) << usar;
        // The captions are matched with their exact spacing: "Fornecedor:" has no blank before the
        // colon, the others do.
        for (const char* r : {"Fornecedor:", "Tipo de Despesa :", "Descrição :", "Numero :", "Data :", "Setor :", "Valor :"})
            EXPECT_EQ(tudo.count(up(r)), 2) << r;
        // 1000 is printed with a thousands point and two decimals, once in each copy.
        EXPECT_EQ(tudo.count(up("1.000,00")), 2);
    }
}

TEST(PainelCprRegras, TheReceiptHeaderFollowsTheLogoSetting)
{
    // The address is left empty here, so the firm name is the header text that the setting can
    // show or hide.
    const report::FirmHeader firma{up("Escritório Modelo"), QString(), QImage(8, 8, QImage::Format_RGB32)};
    for (int usar : {0, 1, 2}) {
        core::PosicaoLogo logo;
        logo.usar = usar;
        const QStringList linhas =
            payables::ReciboComposto(up("Recebi de X."), up("Fulano"), up("Recife, 30/12/2026"), firma, logo)->prepare().lines();
        // contains() on a string list compares whole lines, so the name has to stand alone on its
        // line. With setting 2 it is gone altogether, unlike the voucher, whose second copy keeps
        // it.
        EXPECT_EQ(linhas.contains(up("Escritório Modelo")), usar != 2) << usar;
        EXPECT_TRUE(linhas.contains(up("Recife, 30/12/2026")));
        EXPECT_TRUE(linhas.contains(up("Fulano")));
    }
}

// --- screen -----------------------------------------------------------------

QList<int> g_fichasAbertasCpr;
// Guarded pointers: one turns null if its widget was destroyed earlier, and deleting null in
// TearDown does nothing. The list is global because the screen factory stores into it without a
// reference to the fixture.
QList<QPointer<QWidget>> g_duplasPainelCpr;

// Stands in for the time sheet screen. It satisfies the whole interface, but ProcuraFicha alone
// leaves a trace: the number asked for goes into the global list that the tab test reads.
class FichaDuplaCpr : public QWidget, public ui_common::TelaFichaPasta {
public:
    void iniciaPasta(const ui_common::EntradaFichaPasta&) override {}
    void VerificaCliente() override {}
    void FocaClienteTempo() override {}
    void ProcuraFicha(int numero) override { g_fichasAbertasCpr << numero; }
};

// Folder service that opens nothing. It notes the codes passed to abreext, so a test can tell a
// refused opening (empty list) from one that went through.
class PastasDuplasCpr : public core::FormPastas {
public:
    QWidget* telaAberta() const override { return nullptr; }
    QWidget* inicia() override { return nullptr; }
    QWidget* abreext(const QString& codigo) override
    {
        abertas << codigo;
        return nullptr;
    }
    void PesquisaPastas() override {}
    QString pastaAtual() const override { return {}; }
    int movimentacaoAtual() const override { return 0; }
    void AjustaAoPainel() override {}
    void AbreContasCliente() override {}
    bool gravaLitisconsorcio(const QVariant&, const QVariant&) override { return false; }
    QStringList abertas;
};

// Picker service without dialogs. Tests put an answer in respostas under the operation name and
// read back from pedidos what the screen asked for.
class SeletorPainelCpr : public ui_common::Seletores {
public:
    QString escolhe(const ui_common::PedidoSeletor& p) override
    {
        // Logged as operation and argument, for example "IniciaPastaFiltro/12345678000199", so a
        // test can also check which client the screen passed.
        pedidos << p.operacao + QLatin1Char('/') + p.argumento;
        // Without a prepared answer the current value comes back, which is how a cancelled picker
        // looks to the caller. The lookup is by exact operation name, so an answer for
        // "IniciaPasta" does not serve "IniciaPastaFiltro".
        return respostas.value(p.operacao, p.atual);
    }
    QHash<QString, QString> respostas;
    QStringList pedidos;
};

// "Observações" answering the next text (empty: OK with an empty memo).
class ObsDuplaCpr : public QDialog {
public:
    // The memo is a child named "Obs", so it can be found by that name and is destroyed together
    // with the dialog.
    explicit ObsDuplaCpr(const QString& texto) : m_texto(texto)
    {
        (new QPlainTextEdit(this))->setObjectName(up("Obs"));
        // The zero timer fires once an event loop runs, after the constructor has returned and the
        // caller has the dialog in hand. Accepting inside the constructor would come too early to
        // end a later exec(). With this as context, the call is dropped if the dialog is destroyed
        // first.
        QTimer::singleShot(0, this, [this] {
            findChild<QPlainTextEdit*>()->setPlainText(m_texto);
            accept();
        });
    }

private:
    QString m_texto;
};

// Fixture for the screen tests: a small set of master rows, the doubles registered by name, and
// three members (seletor, negados, notas) through which a test steers them while the screen is
// already open.
class PainelCprTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skip or fatal failure in the base SetUp ends that function but not this one, so it is
        // checked before the database is touched.
        if (IsSkipped() || HasFatalFailure()) return;
        // This code turns up in the notes as "por U1".
        core::session().userCode = "U1";
        core::datamGer().lookup(QStringLiteral("TAudit"))->close();
        // negados is read at the time of the check, so a test can deny or restore an access after
        // the screen is open. The lambda holds this, which is why TearDown has to replace it.
        ui_common::setAccessCheck([this](const QString& codigo, bool) { return !negados.contains(codigo); });
        payables::registerPayables();
        // The fixture keeps its own pointer to the installed picker, so answers can be added later
        // in a test.
        seletor = std::make_shared<SeletorPainelCpr>();
        core::installService<ui_common::Seletores>(seletor);
        // The widget is created without a parent; the list it is put on is what gets it deleted in
        // TearDown.
        ui_common::registerScreen("TForm_ficha", [](QWidget*, const ui_common::ScreenRequest&) -> QWidget* {
            auto* w = new FichaDuplaCpr;
            g_duplasPainelCpr << w;
            return w;
        });
        // Texts are taken from the front of notas, one per opening. An exhausted queue gives an
        // empty note, not a cancel.
        ui_common::registerScreen("TForm_ObsGer", [this](QWidget*, const ui_common::ScreenRequest&) -> QWidget* {
            return new ObsDuplaCpr(notas.isEmpty() ? QString() : notas.takeFirst());
        });
        // This name is the payer in the receipt of a payable, which the test of the partly paid
        // record looks for.
        ui_common::setCabecalhoEmpresa([] { return report::FirmHeader{up("Escritório Modelo"), up("Rua Um"), {}}; });
        g_fichasAbertasCpr.clear();
        // The two codes are removed first so that the inserts cannot collide with rows that
        // already use them. HON is the receivable type and ALU the payable one, the same pairing
        // cpr() makes.
        db().exec("DELETE FROM Rirod_Tipolan WHERE Codigo IN ('HON', 'ALU')");
        db().exec(up("INSERT INTO Rirod_Tipolan (Codigo, Descricao, Tipo) VALUES ('HON', 'Honorários', 'R'), "
                     "('ALU', 'Aluguel', 'P')"));
        db().exec("INSERT INTO Rirod_Setor (Codigo, Descricao, Ativo) VALUES ('S1', 'Cível', 1)");
        // The client's code has 14 digits because the receipt takes the CNPJ it prints from it.
        // "F1" has no such form.
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Razao, Status, TipoCF) VALUES ('12345678000199', 'Cliente Um SA', "
                  "'Ativo', 'A'), ('F1', 'Fornecedor Um', 'Ativo', 'F')");
        db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, IDForm) VALUES ('P-1', '1', '1', 0)");
    }
    void TearDown() override
    {
        // The parentless doubles go before the base class takes the test environment down.
        for (const QPointer<QWidget>& w : g_duplasPainelCpr) delete w.data();
        g_duplasPainelCpr.clear();
        ScreenTest::TearDown();
        core::installService<ui_common::Seletores>(nullptr);
        // Tests install report handlers that capture their own local variables by reference. Those
        // are gone by now, so the handler must not outlive the test.
        ui_common::setExibeRelatorio({});
        ui_common::setCabecalhoEmpresa({});
        ui_common::setAccessCheck({});
        for (const char* t : {"TForm_cpr", "TForm_ficha", "TForm_ObsGer"}) ui_common::unregisterScreen(t);
        core::session().clear();
    }
    // Inserts a record and returns its identifier. The type code follows the first letter of tipo:
    // "R" gives HON, anything else ALU. Valor and Valor_Or get the same amount, so a difference to
    // Valor_pg is what makes a record partly paid. The dates all fall in March 2026, the month the
    // receipt test expects.
    int cpr(const char* numero, const char* tipo, const char* valor, const char* pago, const char* cliente, int status = 2)
    {
        return payables::InsereCPR(db(), {{"Tipodoc", "FAT"},
                                          {"Numdoc", numero},
                                          {"Cliente", cliente},
                                          {"Tipo", tipo},
                                          {"Tipolan", QString::fromLatin1(*tipo == 'R' ? "HON" : "ALU")},
                                          {"Centro", "S1"},
                                          {"Valor", Currency::parse(QString::fromLatin1(valor))->toVariant()},
                                          {"Valor_Or", Currency::parse(QString::fromLatin1(valor))->toVariant()},
                                          {"Valor_pg", Currency::parse(QString::fromLatin1(pago))->toVariant()},
                                          {"Moeda", "R$"},
                                          {"Status", status},
                                          {"Obs", "Parcela de dezembro"},
                                          {"Dt_Digit", QDate(2026, 3, 1).startOfDay()},
                                          {"Dt_aceite", QDate(2026, 3, 1).startOfDay()},
                                          {"Dt_Progr", QDate(2026, 3, 10).startOfDay()},
                                          {"Dt_Vencim", QDate(2026, 3, 10).startOfDay()}});
    }
    // Returns the number the database gave the sheet. An empty tempo is allowed and gives a sheet
    // that adds nothing to the footer.
    int ficha(const char* tempo)
    {
        return db().scalar("INSERT INTO Rirod_FichaT (Advogado, Cliente, Data, Status, Valor, ValorT, Tempo, Pasta) "
                           "VALUES ('A1', 'C1', :d, 2, 50, 50, :t, 'P-1') RETURNING Numero",
                           {{"d", QDate(2026, 1, 6).startOfDay()}, {"t", tempo}})
            .toInt();
    }
    // Inserts an expense and returns its generated number, for use in either of the two
    // association tables.
    int debite()
    {
        return db().scalar("INSERT INTO Rirod_Debite (Cliente, Advogado, Data, Status, TipoDeb, ValorT, DebPago, Pasta) "
                           "VALUES ('C1', 'A1', :d, 1, 'COP', 10, 'S', 'P-1') RETURNING Numero",
                           {{"d", QDate(2026, 1, 5).startOfDay()}})
            .toInt();
    }
    // Links one item to a record. When neither an expense nor a sheet is given, the row gets a
    // service order number instead, which is the case that must open no billing tab.
    void fatura(int cp, const QVariant& deb, const QVariant& fic)
    {
        // A null that still carries the integer type, unlike an invalid QVariant, for the columns
        // that stay empty.
        const QVariant nulo(QMetaType(QMetaType::Int));
        db().exec("INSERT INTO Rirod_Faturamento_Assoc (Cpr_Ident, Num_Debite, Num_FichaT, Num_OS) VALUES (:c, :d, :f, :o)",
                  {{"c", cp}, {"d", deb.isValid() ? deb : nulo}, {"f", fic.isValid() ? fic : nulo},
                   {"o", deb.isValid() || fic.isValid() ? nulo : QVariant(7)}});
    }
    TForm_cpr* abre()
    {
        auto* w = show(new TForm_cpr);
        EXPECT_TRUE(w->Inicia(up("P")));
        w->pesquisa->CrBox->setEnabled(true);
        w->pesquisa->defineTipo(payables::TipoPesquisaCPR::Todos);
        w->pesquisa->udata->setChecked(false);
        EXPECT_TRUE(click(w->pesquisa, "procb"));
        return w;
    }
    // Counts audit rows by their exact key, for example "ImpRecibo/CPR".
    int auditorias(const char* arquivo)
    {
        return scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = :a", {{"a", arquivo}}).toInt();
    }

    std::shared_ptr<SeletorPainelCpr> seletor;
    // Access codes to refuse; while it is empty every access is granted.
    QStringList negados;
    QStringList notas;
};

TEST_P(PainelCprTest, TheBillingTabsFollowTheCurrentRecord)
{
    const int faturada = cpr("801", "R", "300", "0", "12345678000199");
    const int os = cpr("802", "R", "100", "0", "12345678000199");
    const int paga = cpr("803", "P", "50", "0", "F1");
    // 20:00, 10:00 and an empty time: three rows in the list, but a footer of 30:00.
    const int f1 = ficha("20:00"), f2 = ficha("10:00"), f3 = ficha("");
    for (int f : {f1, f2, f3}) fatura(faturada, {}, f);
    fatura(faturada, debite(), {});
    fatura(os, {}, {});
    // The payable is linked through the other association table, which leads to the fourth tab
    // instead of the billing ones.
    db().exec("INSERT INTO Rirod_Debite_Assoc (Cod_Debite, Cpr_Ident) VALUES (:d, :c)", {{"d", debite()}, {"c", paga}});
    TForm_cpr* w = abre();
    ASSERT_EQ(w->cpr().recordCount(), 3);
    using payables::AbasRegistroCPR;
    // The billed record comes first and again last, so the tabs must also return after records
    // that hide them.
    const struct {
        int id;
        AbasRegistroCPR abas;
    } casos[] = {{faturada, {true, true, false, false}}, {os, {}}, {paga, {false, false, false, true}}, {faturada, {true, true, false, false}}};
    for (const auto& c : casos) {
        // Moving the cursor is enough; no refresh is called here, so the panel has to follow the
        // record by itself.
        ASSERT_TRUE(w->cpr().locate("Cpr_ident", c.id));
        EXPECT_EQ(w->faturamento->visiveis(), c.abas) << c.id;
    }
    ASSERT_TRUE(w->cpr().locate("Cpr_ident", paga));
    EXPECT_EQ(w->lblDescCliente->text(), "Fornecedor Um");
    ASSERT_TRUE(w->cpr().locate("Cpr_ident", faturada));
    auto* grade = w->faturamento->grade(payables::ListaFaturamentoCPR::Fichas);
    EXPECT_EQ(w->faturamento->lista(payables::ListaFaturamentoCPR::Fichas).recordCount(), 3);
    EXPECT_EQ(grade->footerText(grade->columnByField("TempoTime")), "30:00");
    EXPECT_FALSE(w->lblStatusConta->text().isEmpty());
    // While editing the status texts are emptied and the tabs stay.
    ASSERT_TRUE(w->cpr().locate("Cpr_ident", faturada));
    // The refresh is called by hand while the record is in edit state, to show what it clears and
    // what it leaves alone.
    w->cpr().edit();
    w->AtualizaPaineisCPR();
    EXPECT_TRUE(w->lblStatusConta->text().isEmpty());
    EXPECT_EQ(w->faturamento->visiveis(), (AbasRegistroCPR{true, true, false, false}));
    w->cpr().cancel();
    // A time sheet opens from its tab.
    ASSERT_TRUE(w->faturamento->lista(payables::ListaFaturamentoCPR::Fichas).locate("Numero", f2));
    w->faturamento->abreFicha();
    EXPECT_EQ(g_fichasAbertasCpr, QList<int>{f2});
}

TEST_P(PainelCprTest, TheBilledFolderNeedsTheFolderAccess)
{
    // The parameter and the association row are both in place before the screen opens and the
    // record is loaded.
    db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES ('VinculaPastasComCPR', 'V')");
    const int id = cpr("811", "R", "100", "0", "12345678000199");
    db().exec("INSERT INTO Rirod_FatProc_Assoc (Cpr_Ident, Codigo_Comp) VALUES (:c, 'P-1')", {{"c", id}});
    auto pastas = std::make_shared<PastasDuplasCpr>();
    core::installService<core::FormPastas>(pastas);
    TForm_cpr* w = abre();
    EXPECT_TRUE(w->faturamento->visiveis().pastasFaturadas);
    // The tab stays visible when the access is missing; the refusal comes at the moment of
    // opening, and the folder service is not called.
    negados << QString::fromLatin1(core::access::Pastas);
    w->faturamento->abrePastaFaturada();
    EXPECT_TRUE(pastas->abertas.isEmpty());
    negados.clear();
    w->faturamento->abrePastaFaturada();
    EXPECT_EQ(pastas->abertas, QStringList{up("P-1")});
    // The "Pasta" button of a row without folder does nothing.
    payables::AbrePastaDoItemCPR(w, QString());
    // Still the one opening from before, so the empty code never reached the service.
    EXPECT_EQ(pastas->abertas.size(), 1);
    core::installService<core::FormPastas>(nullptr);
    db().exec("DELETE FROM Rirod_Parametros WHERE SiglaParametro = 'VinculaPastasComCPR'");
}

TEST_P(PainelCprTest, PickersKeepTheFieldWhenCancelledAndFillWhenChosen)
{
    cpr("821", "R", "100", "0", "12345678000199", 0); // typed, still open to changes
    TForm_cpr* w = abre();
    db::RecordSet& r = w->cpr();
    r.edit();
    // Three known values, one for each button clicked below. A cancelled picker that wrote an
    // empty text back would wipe them.
    r.setValue("Codigo_Comp", "P-1");
    r.setValue("PRConta", "CT1");
    r.setValue("cliente_servico", "X1");
    w->registro->setCurrentWidget(w->registro->tsComplemento);
    w->registro->definePastaVisivel(true); // the folder row of the tuition import
    for (const char* b : {"SpbPasta", "SpeedButton27", "btnServico"}) ASSERT_TRUE(click(w, b)) << b;
    EXPECT_EQ(r.value("Codigo_Comp").toString(), "P-1");
    EXPECT_EQ(r.value("PRConta").toString(), "CT1");
    EXPECT_EQ(r.value("cliente_servico").toString(), "X1");
    // The record's client travels along as the argument of the folder picker.
    EXPECT_TRUE(seletor->pedidos.contains(up("IniciaPastaFiltro/12345678000199")));
    r.cancel();
    // The search panel asks under another operation name than the record does, so this answer
    // reaches its folder field alone.
    seletor->respostas.insert(up("IniciaPasta"), up("P-1"));
    w->pesquisa->Edit3->setText(up("12345678000199"));
    ASSERT_TRUE(click(w->pesquisa, "btnPastaPesq"));
    EXPECT_EQ(w->pesquisa->edtPastaPesq->text(), "P-1");
    w->pesquisa->EdtContrato->setText(up("CT-7"));
    // No answer is prepared for the contract, so the typed "CT-7" must survive.
    ASSERT_TRUE(click(w->pesquisa, "Btncontrato")); // cancelled
    EXPECT_EQ(w->pesquisa->EdtContrato->text(), "CT-7");
}

// The folder chosen on the record is saved with it and read back.
TEST_P(PainelCprTest, TheChosenFolderIsSavedWithTheRecord)
{
    cpr("822", "R", "100", "0", "12345678000199", 0);
    TForm_cpr* w = abre();
    w->registro->setCurrentWidget(w->registro->tsComplemento);
    w->registro->definePastaVisivel(true);
    // cpr() fills in no folder, so "P-9" can have come from the picker alone.
    seletor->respostas.insert(up("IniciaPastaFiltro"), up("P-9"));
    // The record is not put into edit state by the test: choosing a folder has to do that itself.
    ASSERT_TRUE(click(w, "SpbPasta"));
    EXPECT_EQ(w->cpr().value("Codigo_Comp").toString(), "P-9");
    ASSERT_TRUE(click(w, "BtGrava")) << prompts.texts().join(" / ").toStdString();
    // A successful click says nothing about the save. The return to Browse shows that the record
    // was posted, and the prompt texts are printed in case a validation stopped it.
    ASSERT_EQ(w->cpr().state(), db::DataSetState::Browse) << prompts.texts().join(" / ").toStdString();
    // Read from the table rather than the record set, which would show the value even without a
    // save.
    EXPECT_EQ(db().scalar(up("SELECT Codigo_Comp FROM Rirod_ContaPR WHERE Numdoc = '822'")).toString(), "P-9");
}

TEST_P(PainelCprTest, NotesOnControlAppendDatedLines)
{
    cpr("831", "R", "100", "0", "12345678000199");
    TForm_cpr* w = abre();
    w->registro->setCurrentWidget(w->registro->tsControle);
    // An empty note confirmed with OK: the record enters edit state, but no dated line without
    // text is added.
    notas << QString();
    ASSERT_TRUE(click(w, "Spb_insereControle"));
    EXPECT_TRUE(w->cpr().isEditing());
    EXPECT_TRUE(w->cpr().value("Historico").toString().isEmpty());
    notas << up("ligou") << up("pagou");
    ASSERT_TRUE(click(w, "Spb_insereControle"));
    ASSERT_TRUE(click(w, "Spb_insereControle"));
    // Exactly two parts prove that there is one separator, with none before the first note or
    // after the last.
    const QStringList linhas = w->cpr().value("Historico").toString().split(up("\r\n"));
    ASSERT_EQ(linhas.size(), 2);
    // The date itself is left unchecked, since these notes are stamped while the test runs.
    for (const QString& l : linhas) EXPECT_TRUE(l.startsWith(up("--- Em  "))) << l.toStdString();
    EXPECT_TRUE(linhas[1].endsWith(up(" por U1 --- pagou")));
    w->cpr().cancel();
}

TEST_P(PainelCprTest, TheReceiptOfAPaidReceivableAsksOnlyTheDate)
{
    // Fully paid: both amounts are 1500, so there is no choice between original and paid value to
    // ask about.
    cpr("841", "R", "1500", "1500", "12345678000199");
    TForm_cpr* w = abre();
    QStringList linhas;
    // Receives the report in place of the preview and keeps its lines for the checks.
    ui_common::setExibeRelatorio([&](report::Report& rel, const QString&) { linhas = rel.prepare().lines(); });
    prompts.answerInput(up("Belo Horizonte, 30 de dezembro de 2026"));
    ASSERT_TRUE(click(w, "SpeedButton24"));
    // The sentence may be broken over several page lines. Joining them and folding the blanks lets
    // it be matched as running text.
    const QString tudo = linhas.join(QLatin1Char(' ')).simplified();
    EXPECT_TRUE(tudo.contains(up("Recebemos de Cliente Um SA (CNPJ 12.345.678/0001-99) a quantia de R$ 1.500,00 (HUM MIL E QUINHENTOS REAIS)")))
        << tudo.toStdString();
    EXPECT_TRUE(tudo.contains(up("relativa a Honorários referentes ao mês de Março/2026.")));
    EXPECT_TRUE(tudo.contains(up("Belo Horizonte, 30 de dezembro de 2026")));
    EXPECT_EQ(prompts.texts().size(), 1);
    EXPECT_EQ(auditorias("ImpRecibo/CPR"), 1);
    // Printed again from the preview: the composed text, nothing asked.
    const QStringList segunda = w->ppReciboBeforePrint()->prepare().lines();
    // Equal line by line, including the typed place and date, which are not asked for again.
    EXPECT_EQ(segunda, linhas);
    EXPECT_EQ(prompts.texts().size(), 1);
}

TEST_P(PainelCprTest, APartlyPaidPayablePrintsThePaidAmountOnNo)
{
    // 980 paid out of 1000: the two amounts differ, so the question about which one to print must
    // appear.
    cpr("851", "P", "1000", "980", "F1");
    TForm_cpr* w = abre();
    QStringList linhas;
    ui_common::setExibeRelatorio([&](report::Report& rel, const QString&) { linhas = rel.prepare().lines(); });
    // The answers are queued in the order of the prompts: No chooses the paid amount, then the
    // date input is cancelled, and the receipt is printed all the same.
    prompts.answer(ui::Answer::No).answerInput(std::nullopt);
    ASSERT_TRUE(click(w, "SpeedButton24"));
    const QString tudo = linhas.join(QLatin1Char(' ')).simplified();
    EXPECT_EQ(prompts.texts().first(), up("SIM - Imprimir com valor original\rNÃO - Imprimir com valor pago"));
    // For a payable the roles turn round: the firm is the payer and the supplier signs. The words
    // follow the paid amount, 980, not the original 1000.
    EXPECT_TRUE(tudo.contains(up("Recebi de Escritório Modelo a quantia de R$ 980,00 (NOVECENTOS E OITENTA REAIS)")))
        << tudo.toStdString();
    EXPECT_TRUE(tudo.contains(up("relativa a Aluguel referente ao mês de")));
    EXPECT_TRUE(tudo.contains(up("Fornecedor Um"))); // the signer
}

TEST_P(PainelCprTest, TheVoucherIsOnlyForPayables)
{
    cpr("861", "R", "100", "0", "12345678000199");
    const int p = cpr("862", "P", "1000", "0", "F1");
    TForm_cpr* w = abre();
    QStringList titulos;
    // The title is enough here; the layout of the voucher is covered by the rule test above.
    ui_common::setExibeRelatorio([&](report::Report&, const QString& t) { titulos << t; });
    ASSERT_TRUE(w->cpr().locate("Numdoc", "861"));
    // On a receivable the handler leaves neither a report nor an audit row.
    w->BitBtn7Click();
    EXPECT_TRUE(titulos.isEmpty());
    EXPECT_EQ(auditorias("ImpContasPagar/CPR"), 0);
    ASSERT_TRUE(w->cpr().locate("Cpr_ident", p));
    w->BitBtn7Click();
    EXPECT_EQ(titulos, QStringList{up("Contas a Pagar")});
    EXPECT_EQ(auditorias("ImpContasPagar/CPR"), 1);
}

// Supplies the parameters for the TEST_P cases of this fixture; without it they would have no
// instances to run. The plain TEST cases above do not depend on it.
LAVRIX_INSTANTIATE_DB_TEST(PainelCprTest);

} // namespace
