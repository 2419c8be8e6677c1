// The contacts report: the receivables each statement selects, the
// conversion into one currency, the Ulmo-SP staging pass and sub-totals,
// and the screen's preview with the three layouts.
#include "support/screentest.h"

#include "case_utilities/data/contatoscrmdados.h"
#include "case_utilities/reports/relatorioscontatos.h"
#include "case_utilities/rules/contatoscrm.h"
#include "case_utilities/screens/trel_contatos.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "platform/db/query.h"
#include "platform/report/page.h"
#include "ui_common/reports/relatorios.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace lavrix::test {
namespace {

using namespace lavrix::case_utilities;

const QDate kHojeCrm(2026, 6, 15);
QDateTime diaCrm(int mes, int dia) { return QDateTime(QDate(2026, mes, dia), QTime(0, 0)); }

class ContatosCrmTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        core::session().allUnits = true;
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, TipoCF, Status) VALUES "
                  "('C1', 'Ana Souza', 'Ana Ltda', 'C', 'Ativo'), ('C2', 'Bia Lima', 'Bia ME', 'C', 'Ativo')");
        db().exec("INSERT INTO Rirod_Tipolan (Codigo, Descricao) VALUES ('1.01', 'Honorários'), ('1.02', 'Reembolso')");
    }
    void TearDown() override
    {
        ui_common::setExibeRelatorio({});
        core::datamGer().setInstalacao(QString());
        ScreenTest::TearDown();
    }
    int receber(const char* cli, const char* num, const QDateTime& venc, const char* valor, int status,
                const char* pago = "0", const char* moeda = "R$", const char* tipolan = "1.01", const char* hist = "")
    {
        db().exec("INSERT INTO Rirod_ContaPR (Tipo, Cliente, Numdoc, Tipodoc, Dt_Vencim, Dt_aceite, Valor, Valor_pg, "
                  "Status, Moeda, Tipolan, Historico, Irrf, ISS) VALUES ('R', :c, :n, 'FAT', :v, :v, :val, :pg, :s, :m, "
                  ":t, :h, 1, 2)",
                  {{"c", cli}, {"n", num}, {"v", venc}, {"val", QString::fromLatin1(valor).toDouble()},
                   {"pg", QString::fromLatin1(pago).toDouble()}, {"s", status}, {"m", moeda}, {"t", tipolan}, {"h", hist}});
        return scalar("SELECT MAX(Cpr_ident) FROM Rirod_ContaPR").toInt();
    }
    void contato(const char* cli, int cpr, const QDateTime& data, const char* usuario, int ativo, const char* texto,
                 const char* tipo = "Telefone")
    {
        db().exec("INSERT INTO Rirod_Contato (Cliente, Cpr_Ident, Data, Usuario, Ativo, Texto, Tipo) "
                  "VALUES (:c, :i, :d, :u, :a, :t, :tp)",
                  {{"c", cli}, {"i", cpr}, {"d", data}, {"u", usuario}, {"a", ativo}, {"t", texto}, {"tp", tipo}});
    }
    void parametro(const char* nome)
    {
        db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES (:n, 'V')", {{"n", QString::fromLatin1(nome)}});
        core::datamGer().parametros() = core::ParameterCache();
    }
    // The small firm of the filter cases.
    void firma()
    {
        const int r1 = receber("C1", "N1", diaCrm(6, 1), "100", 2);
        receber("C1", "N2", diaCrm(6, 10), "200", 3, "50", "R$", "1.02");
        receber("C1", "N3", diaCrm(6, 11), "300", 1);
        const int r4 = receber("C2", "N4", diaCrm(6, 12), "400", 2);
        receber("C2", "N5", diaCrm(6, 13), "500", 2);
        receber("C1", "N6", diaCrm(6, 1), "600", 4);
        contato("C1", r1, diaCrm(5, 3), "U1", 1, "Terceiro contato");
        contato("C1", r1, diaCrm(5, 1), "U1", 1, "Primeiro contato");
        contato("C1", r1, diaCrm(5, 2), "U1", 1, "Segundo contato");
        contato("C2", r4, diaCrm(6, 5), "U2", 0, "Contato encerrado", "Visita");
    }
    static QStringList numeros(const QList<LinhaContatoCR>& l)
    {
        QStringList r;
        for (const LinhaContatoCR& x : l) r << x.numdoc;
        return r;
    }
};

TEST_P(ContatosCrmTest, TheFiltersOfTheListingAndOfModel2)
{
    firma();
    struct Caso {
        const char* nome;
        std::function<void(FiltroContatos&)> ajusta;
        QStringList abre, modelo2;
    };
    const Caso casos[] = {
        {"no date mode: due before today - 2", [](FiltroContatos&) {}, {"N1", "N2", "N4"}, {"N1"}},
        {"all receivables", [](FiltroContatos& f) { f.todas = true; }, {"N1", "N2", "N3", "N4"}, {"N1"}},
        {"contacts active or not", [](FiltroContatos& f) { f.contatoAtivo = false; }, {"N1", "N2", "N4"}, {"N1", "N4"}},
        {"due dates: the end date out in the listing, in in model 2",
         [](FiltroContatos& f) {
             f.dataUse = DataContatos::ContasReceber;
             f.dataI = QDate(2026, 6, 1);
             f.dataF = QDate(2026, 6, 12);
             f.contatoAtivo = false;
         },
         {"N1", "N2"}, {"N1", "N4"}},
        {"contact dates with the user",
         [](FiltroContatos& f) {
             f.dataUse = DataContatos::Contato;
             f.dataI = QDate(2026, 5, 1);
             f.dataF = QDate(2026, 6, 30);
             f.usuario = "U2";
             f.contatoAtivo = false;
         },
         {"N4", "N5"}, {"N4"}},
        {"the user without a date mode is ignored by the listing", [](FiltroContatos& f) { f.usuario = "U2"; },
         {"N1", "N2", "N4"}, {}},
        {"client and entry-type prefixes", [](FiltroContatos& f) { f.cliente = "C1"; f.tipoLan = "1.0"; },
         {"N1", "N2"}, {"N1"}},
        {"a typed prefix with a wildcard is taken literally", [](FiltroContatos& f) { f.cliente = "C%"; }, {}, {}},
        {"contact type", [](FiltroContatos& f) { f.tipoContato = "Visita"; f.contatoAtivo = false; }, {"N4"}, {"N4"}},
    };
    for (const Caso& c : casos) {
        FiltroContatos f;
        f.hoje = kHojeCrm;
        c.ajusta(f);
        EXPECT_EQ(numeros(LeContatosAbre(db(), f)), c.abre) << c.nome;
        EXPECT_EQ(numeros(LeContatosModelo2(db(), f)), c.modelo2) << c.nome;
    }
}

TEST_P(ContatosCrmTest, AReceivableWithThreeContactsIsListedAndTotalledOnce)
{
    firma();
    FiltroContatos f;
    f.hoje = kHojeCrm;
    const QList<LinhaContatoCR> linhas = LeContatosAbre(db(), f);
    ASSERT_EQ(linhas.size(), 3);
    EXPECT_EQ(linhas[0].textoContato, "Primeiro contato");
    EXPECT_EQ(ValorAPagar(linhas[1]), Currency(150)); // status 3: value - paid
    QHash<QString, QList<ContatoHistorico>> h;
    for (const char* cli : {"C1", "C2"}) h.insert(cli, LeHistoricoCliente(db(), cli, f, false));
    EXPECT_EQ(MemoHistorico(h.value("C1")), "01/05/2026 - Primeiro contato\n02/05/2026 - Segundo contato\n"
                                            "03/05/2026 - Terceiro contato");
    EXPECT_TRUE(h.value("C2").isEmpty()); // its only contact is inactive
    CabecalhoContatos c;
    c.empresa = "Firma";
    const auto r = RelListagemContatos(c, linhas, h);
    const QString t = r->prepare().lines().join('\n');
    EXPECT_TRUE(t.contains("Total a Pagar.: 650,00")) << t.toStdString();
    EXPECT_TRUE(t.contains("Total de Ocorr.: 3")) << t.toStdString();
    EXPECT_TRUE(t.contains("01/05/2026 Ana Ltda U1 R")) << t.toStdString();
    const auto cob = RelCobrancaContatos(c, linhas, h);
    const QString tc = cob->prepare().lines().join('\n');
    EXPECT_TRUE(tc.contains("Subtotal 250,00")) << tc.toStdString();
    EXPECT_TRUE(tc.contains("Total a Receber 650,00")) << tc.toStdString();
    EXPECT_TRUE(tc.contains("02/05/2026 - Segundo contato")) << tc.toStdString();
}

TEST_P(ContatosCrmTest, TheConversionRulesByStatus)
{
    db().exec("INSERT INTO Rirod_ValorMoeda (Data, CodigoM, Valor) VALUES (:a, 'US$', 4), (:b, 'US$', 5)",
              {{"a", diaCrm(5, 10)}, {"b", diaCrm(6, 15)}});
    const auto baixa = [&](int cpr, const char* valor, const QDateTime& data, const char* taxa, const char* desc = "0") {
        db().exec("INSERT INTO Rirod_ContPrBx (Tipodoc, Numdoc, Tipo, TipodocOr, NumDocOr, Tipolan, Centro, Dt_baixa, Portador, "
                  "Ident_Cpr, Valor, Desconto, dataCambioBX, valorCambioBX) VALUES ('FAT', 'X', 'R', 'FAT', 'X', '1.01', "
                  "'S', :d, 'B', :i, :v, :ds, :d, :t)",
                  {{"i", cpr}, {"v", QString::fromLatin1(valor).toDouble()}, {"d", data},
                   {"t", QString::fromLatin1(taxa).toDouble()}, {"ds", QString::fromLatin1(desc).toDouble()}});
    };
    const int umaTaxa = receber("C1", "A", diaCrm(6, 1), "100", 3, "10", "US$");
    baixa(umaTaxa, "10", diaCrm(5, 10), "4.5");
    const int duasTaxas = receber("C1", "B", diaCrm(6, 1), "100", 3, "20", "US$");
    baixa(duasTaxas, "10", diaCrm(5, 10), "4.5");
    baixa(duasTaxas, "10", diaCrm(5, 10), "4.8");
    const int taxaZero = receber("C1", "C", diaCrm(6, 1), "100", 3, "10", "US$");
    baixa(taxaZero, "10", diaCrm(5, 10), "0");
    const int baixado = receber("C1", "D", diaCrm(6, 1), "100", 4, "100", "US$");
    baixa(baixado, "60", diaCrm(5, 10), "0");
    baixa(baixado, "40", diaCrm(6, 15), "4.5", "10");
    const int liberado = receber("C1", "E", diaCrm(6, 1), "100", 2, "0", "US$");
    const int reais = receber("C1", "F", diaCrm(6, 1), "123", 2);
    const int semValor = receber("C1", "G", diaCrm(6, 1), "100", 2, "0", "ZZ$");
    struct Caso {
        const char* nome;
        int cpr, status;
        const char* moeda;
        const char* destino;
        Currency valor, pago;
    };
    const Caso casos[] = {
        {"status 3, one rate", umaTaxa, 3, "US$", "R$", Currency(450), Currency(45)},
        {"status 3, two rates: today's", duasTaxas, 3, "US$", "R$", Currency(500), Currency(93)},
        {"status 3, rate 0: today's value", taxaZero, 3, "US$", "R$", Currency(500), Currency(40)},
        {"status 4: each payment at its date and rate, discounts added", baixado, 4, "US$", "R$", Currency(465),
         Currency(420)},
        {"status 2: today's rates", liberado, 2, "US$", "R$", Currency(500), Currency()},
        {"reais into reais", reais, 2, "R$", "R$", Currency(123), Currency()},
        {"reais into dollars", reais, 2, "R$", "US$", Currency::fromRaw(246000), Currency()},
        {"a currency without values", semValor, 2, "ZZ$", "R$", Currency(), Currency()},
    };
    for (const Caso& c : casos) {
        const Currency valor = scalar("SELECT Valor FROM Rirod_ContaPR WHERE Cpr_ident = :i", {{"i", c.cpr}}).toInt();
        EXPECT_EQ(ValorConvertidoCrm(db(), c.cpr, c.status, c.moeda, valor, c.destino, kHojeCrm), c.valor) << c.nome;
        EXPECT_EQ(PagoConvertidoCrm(db(), c.cpr, c.moeda, Currency(), c.destino), c.pago) << c.nome;
    }
}

TEST_P(ContatosCrmTest, TheUlmoSourceConsolidatedWithTheLatestContactsDates)
{
    const int a = receber("C1", "F1", diaCrm(6, 1), "100", 2);
    const int b = receber("C1", "F1", diaCrm(6, 3), "200", 2);
    const int c = receber("C1", "F1", diaCrm(6, 2), "300", 5, "0", "US$");
    receber("C1", "F2", diaCrm(6, 4), "50", 2, "0", "R$", "1.02");
    contato("C1", a, diaCrm(5, 1), "U1", 1, "antigo");
    contato("C1", b, diaCrm(5, 20), "U1", 1, "o mais recente");
    contato("C1", c, diaCrm(5, 5), "U1", 1, "meio");
    FiltroContatos f;
    f.consolidado = true;
    const QList<LinhaUlmo> fonte = LeFonteUlmo(db(), f);
    ASSERT_EQ(fonte.size(), 4); // status "Nenhum": every status, "Cancelado" included
    EXPECT_EQ(fonte[0].valorOr, Currency(103)); // value + retentions
    const QList<LinhaUlmo> l = PreencheTempCobranca(fonte, true);
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0].valor, Currency(600));
    EXPECT_EQ(l[0].valorOr, Currency(609));
    EXPECT_EQ(l[0].dtVencim, diaCrm(6, 3));
    EXPECT_EQ(l[0].data, diaCrm(5, 20));
    EXPECT_EQ(LeTextoUltimoContato(db(), l[0].cliente, l[0].data, l[0].cprIdent), "o mais recente");
    // Ordered by due date, the rows of F1 are split by none here; with F2 in
    // between they stay apart.
    db().exec("UPDATE Rirod_ContaPR SET Tipolan = '1.01', Dt_Vencim = :d WHERE Numdoc = 'F2'", {{"d", diaCrm(6, 2)}});
    db().exec("UPDATE Rirod_ContaPR SET Dt_Vencim = :d WHERE Cpr_ident = :i", {{"d", diaCrm(6, 5)}, {"i", c}});
    f.indiceB = 1;
    const QList<LinhaUlmo> porData = PreencheTempCobranca(LeFonteUlmo(db(), f), true);
    QStringList nums;
    for (const LinhaUlmo& x : porData) nums << x.numDoc;
    EXPECT_EQ(nums, (QStringList{"F1", "F2", "F1"}));
    // A contact condition lists only receivables with a matching contact.
    f.texto = "recente";
    EXPECT_EQ(LeFonteUlmo(db(), f).size(), 1);
}

TEST(ContatosCrmRegras, TheUlmoSubTotalsAndTodaysValueOfAForeignCurrency)
{
    const auto linha = [](const char* cli, const char* tipo, const char* moeda, int valor) {
        LinhaUlmo l;
        l.cliente = cli;
        l.nome = cli;
        l.tipoLan = tipo;
        l.moeda = moeda;
        l.valor = Currency(valor);
        l.valorOr = Currency(valor + 1);
        return l;
    };
    const QList<LinhaUlmo> l{linha("A", "1", "R$", 10), linha("A", "1", "US$", 20), linha("A", "2", "R$", 30),
                             linha("B", "2", "R$", 40)};
    const auto hoje = [](const QString& m) { return m == "US$" ? Currency(5) : Currency(); };
    const QList<LinhaImpressaUlmo> p = MontaLinhasUlmo(l, {}, hoje, {});
    ASSERT_EQ(p.size(), 4);
    EXPECT_EQ(p[1].brutoConvertido, Currency(105));
    EXPECT_EQ(p[1].liquidoConvertido, Currency(100));
    EXPECT_FALSE(p[0].subTotal);
    EXPECT_TRUE(p[1].subTotal);
    EXPECT_EQ(p[1].subBrutoOrigem, Currency(32));
    EXPECT_EQ(p[1].subBrutoConvertido, Currency(116));
    EXPECT_EQ(p[1].subLiquidoConvertido, Currency(110));
    EXPECT_TRUE(p[2].subTotal); // another client follows with the same entry type
    EXPECT_TRUE(p[3].subTotal); // the report's last line
    EXPECT_EQ(p[3].subLiquidoConvertido, Currency(40));
    // Converted into dollars the values are taken as they are.
    const QList<LinhaImpressaUlmo> us = MontaLinhasUlmo(l, "US$", hoje, {});
    EXPECT_EQ(us[0].liquidoConvertido, Currency(10));
    EXPECT_EQ(us[0].simbolo, "US$");
    // Not consolidated: one line per row.
    EXPECT_EQ(PreencheTempCobranca(l, false).size(), 4);
}

TEST_P(ContatosCrmTest, ThePreviewWarnsWithoutAConversionCurrencyAndShowsTheChosenLayout)
{
    firma();
    parametro("MultiplasMoedas");
    db().exec("INSERT INTO Rirod_Moeda (Codigo, Descricao, Simbolo, Moeda_Indice) VALUES ('1', 'Dólar', 'US$', 0), "
              "('2', 'IGPM', 'IGPM', 1)");
    db().exec("INSERT INTO Rirod_ValorMoeda (Data, CodigoM, Valor) VALUES (:a, 'US$', 2)", {{"a", diaCrm(1, 1)}});
    QStringList titulos, textos;
    ui_common::setExibeRelatorio([&](report::Report& r, const QString& t) {
        titulos << t;
        textos << r.prepare().lines().join('\n');
    });
    auto* t = show(new TRel_Contatos);
    ASSERT_TRUE(find<QWidget>(t, "p_conversao_moeda")->isVisible());
    EXPECT_FALSE(find<QLineEdit>(t, "Edit2")->isVisible());
    auto* moeda = find<QComboBox>(t, "DBLookMoeda");
    EXPECT_EQ(moeda->count(), 2); // the currencies only, no indexes
    ASSERT_TRUE(click(t, "BitBtn4"));
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_TRUE(prompts.records()[0].text.startsWith(QString::fromUtf8("Atenção, você não selecionou nenhuma moeda")));
    ASSERT_EQ(titulos.size(), 1);
    EXPECT_EQ(titulos[0], QString::fromUtf8("RELATÓRIO CRM"));
    EXPECT_TRUE(textos[0].contains("Listagem de Contatos"));
    // Model 1, converted into dollars (the receivables are in reais).
    moeda->setCurrentIndex(moeda->findData("US$"));
    find<QComboBox>(t, "rdgtipo")->setCurrentIndex(1);
    ASSERT_TRUE(click(t, "BitBtn4"));
    EXPECT_EQ(prompts.records().size(), 1);
    ASSERT_EQ(textos.size(), 2);
    EXPECT_TRUE(textos[1].contains(QString::fromUtf8("Relatório de Cobrança  - Emissão: "))) << textos[1].toStdString();
    EXPECT_TRUE(textos[1].contains(QString::fromUtf8("Lançamento : Todos"))) << textos[1].toStdString();
    EXPECT_TRUE(textos[1].contains("Total a Receber 600,00")) << textos[1].toStdString();
    // A date mode with an invalid date stops the preview.
    find<QComboBox>(t, "dataUse")->setCurrentIndex(1);
    ASSERT_TRUE(click(t, "BitBtn4"));
    EXPECT_EQ(textos.size(), 2);
    EXPECT_EQ(prompts.records().size(), 2);
}

TEST_P(ContatosCrmTest, UlmoModel1PrintsItsCollectionLayout)
{
    core::datamGer().setInstalacao("Ulmo-SP");
    const int a = receber("C1", "F1", diaCrm(6, 1), "100", 2, "0", "US$");
    contato("C1", a, diaCrm(5, 20), "U1", 1, "Cliente prometeu pagar");
    db().exec("INSERT INTO Rirod_ValorMoeda (Data, CodigoM, Valor) VALUES (:a, 'US$', 5)", {{"a", diaCrm(1, 1)}});
    QStringList textos;
    ui_common::setExibeRelatorio([&](report::Report& r, const QString&) { textos << r.prepare().lines().join('\n'); });
    auto* t = show(new TRel_Contatos);
    EXPECT_EQ(find<QComboBox>(t, "rdgtipo")->currentIndex(), 1);
    EXPECT_TRUE(find<QWidget>(t, "cbConsolidado")->isVisible());
    EXPECT_FALSE(find<QWidget>(t, "RadioGroup1")->isVisible());
    EXPECT_TRUE(find<QLineEdit>(t, "Edit2")->isVisible());
    ASSERT_TRUE(click(t, "BitBtn4"));
    ASSERT_EQ(textos.size(), 1);
    const QString& x = textos[0];
    EXPECT_TRUE(x.contains(QString::fromUtf8("Valor Líquido R$"))) << x.toStdString();
    EXPECT_TRUE(x.contains("Cliente: Ana Souza CPF / CNPJ: C1")) << x.toStdString();
    EXPECT_TRUE(x.contains("103,00 R$ 515,00 R$ 500,00 20/05/2026 Cliente prometeu pagar")) << x.toStdString();
    EXPECT_TRUE(x.contains(QString::fromUtf8("SUB-TOTAL - Honorários 103,00 515,00 500,00"))) << x.toStdString();
    EXPECT_TRUE(x.contains("TOTAL DO CLIENTE 103,00 515,00 500,00")) << x.toStdString();
    EXPECT_TRUE(x.contains("Total geral a receber em R$ 500,00")) << x.toStdString();
    find<QComboBox>(t, "rdgtipo")->setCurrentIndex(0);
    EXPECT_TRUE(find<QWidget>(t, "RadioGroup1")->isVisible());
    EXPECT_FALSE(find<QWidget>(t, "cbConsolidado")->isVisible());
}

LAVRIX_INSTANTIATE_DB_TEST(ContatosCrmTest);

} // namespace
} // namespace lavrix::test
