// The tax contingency report: the folder condition of its filters, the
// header rows by client or account, the guarantees and movements by the
// two movement options, and the screen's print in both layouts.
#include "support/screentest.h"

#include "case_utilities/data/contingenciadados.h"
#include "case_utilities/rules/contingencia.h"
#include "case_utilities/screens/tfrmrelcontingencia.h"
#include "platform/db/query.h"
#include "platform/report/page.h"
#include "ui_common/reports/relatorios.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace lavrix::test {
namespace {

using namespace lavrix::case_utilities;

class ContingenciaTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, GrupoCli) VALUES ('C1', 'Ana Souza', 'Ana', 'G1'), "
                  "('C2', 'Bia Lima', 'Bia', NULL)");
        db().exec("INSERT INTO Rirod_FaseP (Codigo, Descricao) VALUES ('JUD', 'Judicial'), ('ADM', 'Administrativo')");
        db().exec("INSERT INTO Rirod_ProjetoConta (Cliente, Codigo, Descricao) VALUES ('C1', 'A1', 'Conta Alfa'), "
                  "('C1', 'A2', 'Conta Beta')");
        db().exec("INSERT INTO Rirod_TipoP (Codigo, Descricao) VALUES ('AN', 'Anulatória'), ('EX', 'Execução Fiscal')");
        db().exec("INSERT INTO Rirod_CodMov (Codigo, Descricao, TIPOMOV) VALUES ('GARANTIAPROC', 'Garantia', 'Garantia'), "
                  "('AND', 'Andamento', NULL), ('FIN', 'Depósito', 'Financeiro')");
        pasta("T1", "C1", "A1", "JUD", "1000", "ICMS 100% glosado", "AN", QDate(2026, 3, 10));
        pasta("T2", "C1", "A2", "JUD", "5000", "ICMS 1000", "EX", QDate(2026, 3, 11));
        pasta("T3", "C1", nullptr, "ADM", nullptr, nullptr, nullptr, QDate(2026, 3, 12));
        pasta("T4", "C2", nullptr, "JUD", "1234.56", "ISS", "EX", QDate(2026, 3, 10));
        pasta("T5", "C2", nullptr, "JUD", "3000", "Sem processo atual", "EX", QDate(2026, 3, 10), 0);
        pasta("T6", "C2", nullptr, "XX", "3000", "Fase desconhecida", "EX", QDate(2026, 3, 10));
        pasta("T7", "C2", nullptr, "JUD", "5000.01", "Acima", "EX", QDate(2026, 3, 10));
        mov("T1", "GARANTIAPROC", 1, "Seguro garantia", 1);
        mov("T1", "AND", 1, "Sentença publicada", 2);
        mov("T1", "FIN", 1, "Depósito judicial", 3);
        mov("T1", "AND", 0, "Nota interna", 4);
        mov("T1", "SEMCAT", 1, "Código fora do catálogo", 5);
    }
    void TearDown() override
    {
        ui_common::setExibeRelatorio({});
        ScreenTest::TearDown();
    }
    void pasta(const char* cod, const char* cli, const char* conta, const char* fase, const char* valor, const char* obs,
               const char* tipo, const QDate& cad, int atual = 1)
    {
        auto v = [](const char* t) { return t ? QVariant(QString::fromUtf8(t)) : QVariant(); };
        db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, PRConta, FaseP, ValorCausa, Obs, TipoP, "
                  "Dt_Cad, Psucesso) VALUES (:c, :c, :c, :cli, :pr, :f, :v, :o, :t, :d, 'Provável')",
                  {{"c", cod}, {"cli", cli}, {"pr", v(conta)}, {"f", fase},
                   {"v", valor ? QVariant::fromValue(*Currency::parse(QString::fromLatin1(valor))) : QVariant()},
                   {"o", v(obs)}, {"t", v(tipo)}, {"d", QDateTime(cad, QTime(9, 30))}});
        db().exec("INSERT INTO Rirod_Distribuicao (Codigo_Comp, D_Atual, D_NumPrc, D_Comarca) VALUES (:c, :a, :n, 'Campinas')",
                  {{"c", cod}, {"a", atual}, {"n", QStringLiteral("000%1-00").arg(QString::fromLatin1(cod))}});
    }
    void mov(const char* pasta, const char* cod, int cliente, const char* texto, int dia)
    {
        db().exec("INSERT INTO Rirod_ProcMov (Codigo_Comp, CodMov, MCliente, Descricao, Data) VALUES (:p, :c, :m, :t, :d)",
                  {{"p", pasta}, {"c", cod}, {"m", cliente}, {"t", QString::fromUtf8(texto)},
                   {"d", QDateTime(QDate(2026, 4, dia), QTime(0, 0))}});
    }
    QStringList pastas(const FiltroContingencia& f)
    {
        QStringList r;
        for (const ProcessoContingencia& p : LeProcessosContingencia(db(), f)) r << p.numPasta;
        r.sort();
        return r;
    }
};

TEST_P(ContingenciaTest, TheFolderConditionOfEachFilter)
{
    auto valores = [](ComparaValor c, const char* a, const char* b = "") {
        FiltroContingencia f;
        f.compara = c;
        const auto v = LeValoresFiltro(c, QString::fromUtf8(a), QString::fromUtf8(b));
        EXPECT_TRUE(v.has_value()) << a;
        if (v) {
            f.valor1 = v->valor1;
            f.valor2 = v->valor2;
        }
        return f;
    };
    auto com = [](auto muda) {
        FiltroContingencia f;
        muda(f);
        return f;
    };
    const struct {
        const char* caso;
        FiltroContingencia filtro;
        QStringList esperadas;
    } casos[] = {
        // Without a current lawsuit or with an unknown phase a folder is never listed.
        {"no filter", FiltroContingencia{}, {"T1", "T2", "T3", "T4", "T7"}},
        {"between, both ends included", valores(ComparaValor::Entre, "1000", "5000"), {"T1", "T2", "T4"}},
        {"a decimal comma", valores(ComparaValor::Igual, "1.234,56"), {"T4"}},
        {"a decimal point", valores(ComparaValor::Igual, "1234.56"), {"T4"}},
        {"different from", valores(ComparaValor::Diferente, "1000"), {"T2", "T4", "T7"}},
        {"greater than", valores(ComparaValor::Maior, "5000"), {"T7"}},
        {"less than", valores(ComparaValor::Menor, "1.000"), {}},
        {"subject with a literal %", com([](auto& f) { f.assunto = QStringLiteral("100%"); }), {"T1"}},
        {"action, part of the type", com([](auto& f) { f.acao = QStringLiteral("Execu"); }), {"T2", "T4", "T7"}},
        {"registration day", com([](auto& f) { f.data = QDate(2026, 3, 11); }), {"T2"}},
        {"phase", com([](auto& f) { f.fase = QStringLiteral("ADM"); }), {"T3"}},
        {"account", com([](auto& f) { f.conta = QStringLiteral("A2"); }), {"T2"}},
        {"economic group", com([](auto& f) { f.grupoEconomico = QStringLiteral("G1"); }), {"T1", "T2", "T3"}},
        {"folder, part of the code", com([](auto& f) { f.pasta = QStringLiteral("7"); }), {"T7"}},
        {"process number, part", com([](auto& f) { f.numero = QStringLiteral("0T4"); }), {"T4"}},
        {"client", com([](auto& f) { f.cliente = QStringLiteral("C2"); }), {"T4", "T7"}},
    };
    for (const auto& c : casos) EXPECT_EQ(pastas(c.filtro), c.esperadas) << c.caso;

    EXPECT_FALSE(LeValoresFiltro(ComparaValor::Entre, QStringLiteral("1000"), QStringLiteral("x")).has_value());
    EXPECT_FALSE(LeValoresFiltro(ComparaValor::Maior, QString(), QString()).has_value());
    EXPECT_TRUE(LeValoresFiltro(ComparaValor::Nenhuma, QStringLiteral("x"), QString()).has_value());
    EXPECT_EQ(TextoValorCausa(std::nullopt), QString::fromUtf8("Não informado"));
    EXPECT_EQ(TextoValorCausa(*Currency::parse(u"1234567.8")), QStringLiteral("R$ 1.234.567,80"));
}

TEST_P(ContingenciaTest, TheHeadersByAccountOrClientAndTheFolderTexts)
{
    FiltroContingencia f;
    QStringList cab;
    for (const CabecalhoContingencia& c : LeCabecalhosContingencia(db(), f)) cab << c.nome + QStringLiteral("/") + c.contencioso;
    EXPECT_EQ(cab, (QStringList{"Ana Souza/Administrativo", "Bia Lima/Judicial", "Conta Alfa/Judicial", "Conta Beta/Judicial"}));
    f.contaNoCabecalho = false;
    cab.clear();
    for (const CabecalhoContingencia& c : LeCabecalhosContingencia(db(), f)) cab << c.nome + QStringLiteral("/") + c.contencioso;
    EXPECT_EQ(cab, (QStringList{"Ana Souza/Administrativo", "Ana Souza/Judicial", "Bia Lima/Judicial"}));

    f.pasta = QStringLiteral("T3");
    const QList<ProcessoContingencia> p = LeProcessosContingencia(db(), f);
    ASSERT_EQ(p.size(), 1);
    EXPECT_FALSE(p[0].valorCausa.has_value());
    EXPECT_EQ(p[0].acao, QString::fromUtf8("Não informada"));
    EXPECT_EQ(p[0].assunto, QString::fromUtf8("Não informado"));
    EXPECT_EQ(p[0].tribunal, QString::fromUtf8("Não informado"));
    EXPECT_EQ(p[0].contaIdentificadora, QStringLiteral("Ana Souza"));
}

TEST_P(ContingenciaTest, GuaranteesAndMovementsByTheTwoOptions)
{
    FiltroContingencia f;
    f.pasta = QStringLiteral("T1");
    auto textos = [](const QList<MovimentoContingencia>& m) {
        QStringList r;
        for (const MovimentoContingencia& x : m) r << x.descricao;
        return r;
    };
    EXPECT_EQ(textos(LeGarantiasContingencia(db(), f)), QStringList{"Seguro garantia"});
    EXPECT_EQ(textos(LeMovimentacoesContingencia(db(), f)),
              (QStringList{QString::fromUtf8("Sentença publicada"), QString::fromUtf8("Depósito judicial"), "Nota interna",
                           QString::fromUtf8("Código fora do catálogo")}));
    f.internas = false;
    f.financeiras = false;
    EXPECT_EQ(textos(LeMovimentacoesContingencia(db(), f)),
              (QStringList{QString::fromUtf8("Sentença publicada"), QString::fromUtf8("Código fora do catálogo")}));
    f.pasta = QStringLiteral("T2");
    EXPECT_TRUE(LeMovimentacoesContingencia(db(), f).isEmpty());
}

TEST_P(ContingenciaTest, TheScreenChecksTheValuesAndPrintsBothLayouts)
{
    auto* w = show(new TfrmRelContingencia);
    auto* cbx = find<QComboBox>(w, "cbxValor");
    EXPECT_FALSE(find<QLineEdit>(w, "edtValor2")->isVisible());
    cbx->setCurrentIndex(5); // "entre"
    EXPECT_TRUE(find<QLineEdit>(w, "edtValor2")->isVisible());
    type(w, "edtValor1", "1000");
    type(w, "edtValor2", "abc");
    click(w, "Button1");
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.records()[0].text, QStringLiteral("Valores incorretos. Favor verificar."));
    click(w, "splValor");
    EXPECT_EQ(cbx->currentIndex(), 0);
    EXPECT_TRUE(find<QLineEdit>(w, "edtValor1")->text().isEmpty());
    EXPECT_FALSE(find<QLineEdit>(w, "edtValor2")->isVisible());

    type(w, "edtPasta", "ZZZ");
    click(w, "Button1");
    ASSERT_EQ(prompts.records().size(), 2);
    EXPECT_EQ(prompts.records()[1].text, QString::fromUtf8("Não foram encontrados registros para os filtros informados."));

    QStringList paginas;
    ui_common::setExibeRelatorio([&](report::Report& r, const QString&) { paginas << r.prepare().lines().join('\n'); });
    type(w, "edtPasta", "T");
    type(w, "edtCliente", "C1");
    EXPECT_EQ(find<QLabel>(w, "lblCliente")->text(), QStringLiteral("Ana Souza"));
    find<QRadioButton>(w, "rdbAdministrativo")->setChecked(true);
    click(w, "Button1");
    find<QRadioButton>(w, "rdbJudicial")->setChecked(true);
    click(w, "Button1");
    ASSERT_EQ(paginas.size(), 2);
    const QString adm = paginas[0], jud = paginas[1];
    for (const char* t : {"Relatório de contingências fiscais", "Cliente:", "Conta Alfa", "Contencioso:", "Administrativo",
                          "Ação:", "Número da Pasta:", "Órgão Julgador:", "Outra Parte:", "Risco de perda:", "R$ 1.000,00",
                          "Não informado", "Seguro garantia", "Últimas tramitações:", "Sentença publicada"})
        EXPECT_TRUE(jud.contains(QString::fromUtf8(t))) << t;
    for (const char* t : {"Objeto:", "Garantias/Arrolamentos:", "Valor histórico total do auto de infração:"}) {
        EXPECT_TRUE(adm.contains(QString::fromUtf8(t))) << t;
        EXPECT_FALSE(jud.contains(QString::fromUtf8(t))) << t;
    }
    for (const char* t : {"Assunto:", "Garantias/Penhoras:", "Valor dado à causa:"}) {
        EXPECT_TRUE(jud.contains(QString::fromUtf8(t))) << t;
        EXPECT_FALSE(adm.contains(QString::fromUtf8(t))) << t;
    }
    // Client C2's folders are not among them; the guarantee is not a movement.
    EXPECT_FALSE(jud.contains(QStringLiteral("Bia Lima")));
    EXPECT_EQ(jud.count(QStringLiteral("Seguro garantia")), 1);
}

LAVRIX_INSTANTIATE_DB_TEST(ContingenciaTest);

} // namespace
} // namespace lavrix::test
