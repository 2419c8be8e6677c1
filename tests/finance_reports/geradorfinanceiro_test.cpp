// The financial report generator over one small ledger: a receivable
// partly paid inside and outside March, a never-paid one, one document
// over two sectors, a payable with a payment, and a record of a launch type
// blocked for the user. The three datasets by variant and date item as a
// table; the consolidated sums against the plain rows and the ledger; the
// "D6" rule; the blocked types and allowed accounts; the conversion as a
// table; the window headless (layout kept per user, xlsx read by openpyxl,
// the print's lines).
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "finance_reports/data/dadosgerador.h"
#include "finance_reports/record/camposgerador.h"
#include "finance_reports/rules/valoresgerador.h"
#include "finance_reports/screens/tfrmgeradorfinanceiro.h"
#include "support/dbtest.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridexport.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/grids/gridmodel.h"

#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

namespace lavrix::test {
namespace {

using namespace lavrix::finance_reports;

Currency vGf(const char* t) { return *Currency::parse(QString::fromLatin1(t)); }
QDateTime diaGf(int mes, int d) { return QDate(2026, mes, d).startOfDay(); }

TEST(CamposGeradorTest, TheThreeDatasetsCarryTheirFieldsAndLabels)
{
    EXPECT_EQ(camposGerador(DatasetGerador::CPR).size(), 99);
    EXPECT_EQ(camposGerador(DatasetGerador::Baixas).size(), 44);
    EXPECT_EQ(camposGerador(DatasetGerador::Baixas2).size(), 40);
    for (DatasetGerador d : {DatasetGerador::CPR, DatasetGerador::Baixas, DatasetGerador::Baixas2}) {
        QSet<QString> nomes;
        for (const CampoGerador& c : camposGerador(d)) nomes.insert(QString::fromUtf8(c.nome).toLower());
        EXPECT_EQ(nomes.size(), camposGerador(d).size()) << nomeDatasetGerador(d).toStdString();
    }
    struct Caso {
        DatasetGerador d;
        const char* nome;
        const char* titulo;
    };
    const Caso casos[] = {
        {DatasetGerador::CPR, "TIPODOC", "Tipo de Documento"},
        {DatasetGerador::CPR, "VALOR", "Valor liberado"},
        {DatasetGerador::CPR, "DT_ACEITE", "Data de Competência"},
        {DatasetGerador::CPR, "IRRF", "IRRF"},
        {DatasetGerador::CPR, "GrupoTipoLan", "Grupo do Tipo de Lançamento"},
        {DatasetGerador::CPR, "BaseDados", "Base de Dados"},
        {DatasetGerador::CPR, "DBValor_Baixa", "Valor de cada baixa (sem conversão de moeda)"},
        {DatasetGerador::CPR, "Dt_Fim", "Data fim contrato"},
        {DatasetGerador::Baixas, "TIPODOC", "Tipo de documento"},
        {DatasetGerador::Baixas, "VALOR", "VALOR"},
        {DatasetGerador::Baixas, "CLIENTE", "Código do cliente"},
        {DatasetGerador::Baixas, "DT_CONCIL", "Data de compensação"},
        {DatasetGerador::Baixas, "MoedaConverter", "Moeda Converter"},
        {DatasetGerador::Baixas, "Mes", "Mês da baixa"},
        {DatasetGerador::Baixas2, "CLIENTE", "Cliente"},
        {DatasetGerador::Baixas2, "VALOR", "Valor"},
        {DatasetGerador::Baixas2, "PORTADOR", "Banco"},
        {DatasetGerador::Baixas2, "DESC_DT_CONCIL", "Data de conciliação (dd/mm/aaaa)"},
        {DatasetGerador::Baixas2, "IDENT_RATE", "Identificador de rateio"},
        {DatasetGerador::Baixas2, "Obs_Ext", "Observação (até 3000 caracteres)"},
    };
    for (const Caso& c : casos) {
        const int i = indiceCampoGerador(c.d, QString::fromUtf8(c.nome));
        ASSERT_GE(i, 0) << c.nome;
        EXPECT_EQ(tituloCampoGerador(camposGerador(c.d).at(i)), QString::fromUtf8(c.titulo)) << c.nome;
    }
    EXPECT_LT(indiceCampoGerador(DatasetGerador::Baixas2, QStringLiteral("moeda")), 0);
    EXPECT_EQ(grupoTipoLanGerador(QStringLiteral("1.02.3")), QStringLiteral("1."));
    EXPECT_EQ(grupoTipoLanGerador(QStringLiteral("DESP")), QString());
}

class GeradorFinanceiroTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        core::setDatabase(db());
        core::session().userCode = QStringLiteral("U1");
        db().exec("INSERT INTO Rirod_Setor (Codigo, Descricao) VALUES ('S1', 'Setor Um'), ('S2', 'Setor Dois')");
        db().exec("INSERT INTO Rirod_Tipolan (Codigo, Descricao, Tipo, Custo) VALUES ('HON.1', 'Honorários', 'R', 'F'), "
                  "('DESP', 'Despesas', 'P', 'V'), ('BLOQ', 'Bloqueado', 'R', 'F')");
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, TipoCF) VALUES ('C1', 'Um', 'Cliente Um', 'C'), "
                  "('F1', 'Forn', 'Fornecedor Um', 'F')");
        db().exec("INSERT INTO rirod_banco (Codigo, Descricao) VALUES ('B1', 'Banco Um'), ('B2', 'Banco Dois')");
        db().exec("INSERT INTO RIROD_BLOQUEIOTIPOLAN (USUARIO, TIPOLAN) VALUES ('U1', 'BLOQ')");
        // numdoc cliente tipo tipolan centro valor pago status vencimento última baixa portador
        parcial = registro("100", "C1", "R", "HON.1", "S1", "100", "60", 3, 3, diaGf(4, 2), "B1");
        registro("200", "C1", "R", "HON.1", "S1", "50", "0", 2, 4, {}, "B1");
        const int s1 = registro("300", "C1", "R", "HON.1", "S1", "70", "70", 4, 6, diaGf(3, 10), "B1");
        const int s2 = registro("300", "C1", "R", "HON.1", "S2", "30", "30", 4, 6, diaGf(3, 10), "B1");
        const int pagar = registro("400", "F1", "P", "DESP", "S1", "80", "0", 2, 7, {}, "B2");
        const int bloq = registro("500", "C1", "R", "BLOQ", "S1", "999", "0", 2, 8, {}, "B1");
        baixa(parcial, "100", "C1", "R", "HON.1", "S1", "40", diaGf(3, 5), "B1");
        baixa(parcial, "100", "C1", "R", "HON.1", "S1", "20", diaGf(4, 2), "B1");
        baixa(s1, "300", "C1", "R", "HON.1", "S1", "70", diaGf(3, 10), "B1");
        baixa(s2, "300", "C1", "R", "HON.1", "S2", "30", diaGf(3, 10), "B1");
        baixa(pagar, "400", "F1", "P", "DESP", "S1", "10", diaGf(3, 12), "B2");
        baixa(bloq, "500", "C1", "R", "BLOQ", "S1", "999", diaGf(3, 8), "B1");
    }
    void TearDown() override
    {
        core::setDatabase(db::Database());
        DbTest::TearDown();
    }

    int registro(const char* numdoc, const char* cli, const char* tipo, const char* tipolan, const char* centro, const char* valor,
                 const char* pago, int status, int dia, const QDateTime& dtBaixa, const char* portador)
    {
        return db().scalar("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Tipolan, Centro, Valor, Valor_pg, Valor_Or, Status, "
                           "Dt_Vencim, Dt_aceite, Dt_Progr, Dt_Digit, Dt_baixa, Portador, Moeda, Historico) VALUES ('FAT', :n, :c, :t, :tl, "
                           ":ce, :v, :p, :v, :s, :d, :d, :d, :d, :b, :po, 'R$', 'hist') RETURNING Cpr_ident",
                           {{"n", numdoc}, {"c", cli}, {"t", tipo}, {"tl", tipolan}, {"ce", centro}, {"v", vGf(valor).toVariant()},
                            {"p", vGf(pago).toVariant()}, {"s", status}, {"d", diaGf(3, dia)},
                            {"b", dtBaixa.isValid() ? QVariant(dtBaixa) : QVariant(QMetaType(QMetaType::QDateTime))}, {"po", portador}})
            .toInt();
    }

    int baixa(int cpr, const char* numdoc, const char* cli, const char* tipo, const char* tipolan, const char* centro, const char* valor,
              const QDateTime& dia, const char* portador, const char* moeda = "R$")
    {
        return db().scalar("INSERT INTO Rirod_ContPrBx (Tipodoc, Numdoc, Cliente, Tipo, TipodocOr, NumDocOr, Tipolan, Valor, Centro, "
                           "Dt_baixa, Dt_Compet, Portador, Ident_Cpr, moeda, dataCambioBX, Obs) VALUES ('FAT', :n, :c, :t, 'FAT', '1', "
                           ":tl, :v, :ce, :d, :d, :p, :cpr, :m, :d, 'obs') RETURNING B_Ident",
                           {{"n", numdoc}, {"c", cli}, {"t", tipo}, {"tl", tipolan}, {"v", vGf(valor).toVariant()}, {"ce", centro},
                            {"d", dia}, {"p", portador}, {"cpr", cpr}, {"m", moeda}})
            .toInt();
    }

    static FiltroFinanceiro filtro()
    {
        FiltroFinanceiro f;
        f.tipoRelatorio = TipoRelatorioFin::Gerador;
        f.FiltroDataIni = diaGf(3, 1);
        f.FiltroDataFim = QDateTime(QDate(2026, 3, 31), QTime(23, 59, 59));
        f.dataUse = 1;
        f.usuario = QStringLiteral("U1");
        return f;
    }

    TabelaGerador le(DatasetGerador d, const FiltroFinanceiro& f, const AmbienteGerador& a = {})
    {
        const db::SqlCondition s = d == DatasetGerador::CPR       ? MontaSQLCPR(f, a)
                                   : d == DatasetGerador::Baixas  ? MontaSQLBaixas(f, a)
                                                                  : MontaSQLBaixasPeriodo(f, a);
        return LeDadosGerador(db(), d, s, f, a);
    }

    // "NUMDOC:value of campo" per row.
    static QStringList linhas(const TabelaGerador& t, const char* campo)
    {
        QStringList r;
        for (int i = 0; i < t.rowCount(); ++i)
            r << t.valor(i, QStringLiteral("NUMDOC")).toString() + QLatin1Char(':') +
                     t.valor(i, QString::fromUtf8(campo)).value<Currency>().toString(2);
        return r;
    }

    int parcial = 0;
};

TEST_P(GeradorFinanceiroTest, VariantsAndDateItemsGiveTheirRowsAndSignedAmounts)
{
    enum V { Plano, Parcial, Cons };
    struct Caso {
        V variante;
        int dataUse;
        bool d6;
        QStringList cpr;    // NUMDOC:DBValor
        QStringList baixa;  // NUMDOC:DBValor_Baixa
        QStringList bx;     // TBx NUMDOC:VALOR
        QStringList bx2;    // TBx2 NUMDOC:VALOR
    };
    const QStringList plano{"100:100.00", "200:50.00", "300:70.00", "300:30.00", "400:-80.00"};
    const QStringList bxTodos{"100:40.00", "300:70.00", "300:30.00", "400:-10.00", "100:20.00"};
    const QStringList bx2Mar{"100:40.00", "300:70.00", "300:30.00", "400:-10.00"};
    const Caso casos[] = {
        {Plano, 0, true, plano, {"100:60.00", "200:0.00", "300:70.00", "300:30.00", "400:0.00"}, bxTodos, bx2Mar},
        {Plano, 1, true, plano, {"100:60.00", "200:0.00", "300:70.00", "300:30.00", "400:0.00"}, bxTodos, bx2Mar},
        {Plano, 2, true, plano, {"100:60.00", "200:0.00", "300:70.00", "300:30.00", "400:0.00"}, bxTodos, bx2Mar},
        // The last payment in April leaves the partly paid record out of item 3, not out of item 5.
        {Plano, 3, true, {"300:70.00", "300:30.00"}, {"300:70.00", "300:30.00"}, {"300:70.00", "300:30.00"}, bx2Mar},
        {Plano, 4, true, plano, {"100:60.00", "200:0.00", "300:70.00", "300:30.00", "400:0.00"}, bxTodos, bx2Mar},
        {Plano, 5, true, {"100:100.00", "300:70.00", "300:30.00"}, {"100:60.00", "300:70.00", "300:30.00"},
         {"100:40.00", "300:70.00", "300:30.00", "100:20.00"}, bx2Mar},
        // One row per payment of the period; the April payment is not one.
        {Parcial, 1, true, plano, {"100:40.00", "200:0.00", "300:70.00", "300:30.00", "400:0.00"}, bxTodos, bx2Mar},
        {Parcial, 5, true, {"100:100.00", "300:70.00", "300:30.00"}, {"100:40.00", "300:70.00", "300:30.00"},
         {"100:40.00", "300:70.00", "300:30.00", "100:20.00"}, bx2Mar},
        // The document over two sectors is one row; plain sums, no payments.
        {Cons, 1, true, {"100:100.00", "200:50.00", "300:100.00", "400:80.00"}, {"100:60.00", "200:0.00", "300:100.00", "400:0.00"}, {},
         {"100:40.00", "300:100.00", "400:10.00"}},
        {Cons, 1, false, {"100:100.00", "200:50.00", "300:100.00"}, {"100:60.00", "200:0.00", "300:100.00"}, {},
         {"100:40.00", "300:100.00"}},
        {Cons, 3, true, {"300:100.00"}, {"300:100.00"}, {}, {"100:40.00", "300:100.00", "400:10.00"}},
    };
    for (const Caso& c : casos) {
        FiltroFinanceiro f = filtro();
        f.dataUse = c.dataUse;
        f.cbBaixaParcial = c.variante == Parcial;
        f.cbConsolidado = c.variante == Cons;
        AmbienteGerador a;
        a.motor = db().engine();
        a.acessoD6 = c.d6;
        const std::string rotulo = std::to_string(int(c.variante)) + "/" + std::to_string(c.dataUse) + (c.d6 ? "" : " sem D6");
        const TabelaGerador cpr = le(DatasetGerador::CPR, f, a);
        EXPECT_EQ(linhas(cpr, "DBValor"), c.cpr) << rotulo;
        EXPECT_EQ(linhas(cpr, "DBValor_Baixa"), c.baixa) << rotulo;
        EXPECT_EQ(linhas(le(DatasetGerador::Baixas, f, a), "VALOR"), c.bx) << rotulo;
        EXPECT_EQ(linhas(le(DatasetGerador::Baixas2, f, a), "VALOR"), c.bx2) << rotulo;
    }
}

TEST_P(GeradorFinanceiroTest, TheConsolidatedDocumentSumsItsRowsToTheCentAndRowsCarryTheirTexts)
{
    FiltroFinanceiro f = filtro();
    const TabelaGerador plano = le(DatasetGerador::CPR, f);
    f.cbConsolidado = true;
    const TabelaGerador cons = le(DatasetGerador::CPR, f);
    Currency somaPlano, somaCons;
    for (int r = 0; r < plano.rowCount(); ++r)
        if (plano.valor(r, QStringLiteral("NUMDOC")) == QStringLiteral("300")) somaPlano += plano.valor(r, QStringLiteral("DBValor")).value<Currency>();
    for (int r = 0; r < cons.rowCount(); ++r)
        if (cons.valor(r, QStringLiteral("NUMDOC")) == QStringLiteral("300")) {
            somaCons = cons.valor(r, QStringLiteral("DBValor")).value<Currency>();
            EXPECT_EQ(cons.valor(r, QStringLiteral("CPR_IDENT")).toInt(), 0);
            EXPECT_EQ(cons.valor(r, QStringLiteral("CENTRO")).toString(), QString());
        }
    const Currency livro = Currency::fromVariant(db().scalar("SELECT SUM(Valor) FROM Rirod_ContaPR WHERE Numdoc = '300'"));
    EXPECT_EQ(somaCons, somaPlano);
    EXPECT_EQ(somaCons, livro);
    EXPECT_EQ(somaCons, vGf("100"));

    f.cbConsolidado = false;
    AmbienteGerador a;
    a.motor = db().engine();
    a.baseDados = QStringLiteral("servidor:lavrix");
    const TabelaGerador t = LeDadosGerador(db(), DatasetGerador::CPR, MontaSQLCPR(f, a), f, a);
    ASSERT_GE(t.rowCount(), 1);
    EXPECT_EQ(t.valor(0, QStringLiteral("DESC_CLIENTE")).toString(), QStringLiteral("Cliente Um"));
    EXPECT_EQ(t.valor(0, QStringLiteral("DESC_TIPO")).toString(), QStringLiteral("Receber"));
    EXPECT_EQ(t.valor(0, QStringLiteral("DESC_CENTRO")).toString(), QStringLiteral("Setor Um"));
    EXPECT_EQ(t.valor(0, QStringLiteral("DESC_PORTADOR")).toString(), QStringLiteral("Banco Um"));
    EXPECT_EQ(t.valor(0, QStringLiteral("DESC_STATUS")).toString(), QStringLiteral("Baixado Parcialmente"));
    EXPECT_EQ(t.valor(0, QStringLiteral("DESC_DT_VENCIM")).toString(), QStringLiteral("03/03/2026"));
    EXPECT_EQ(t.valor(0, QStringLiteral("DESC_DT_BAIXA")).toString(), QStringLiteral("02/04/2026"));
    EXPECT_EQ(t.valor(0, QStringLiteral("DataInicial")).toString(), QStringLiteral("01/03/2026"));
    EXPECT_EQ(t.valor(0, QStringLiteral("DataFinal")).toString(), QStringLiteral("31/03/2026"));
    EXPECT_EQ(t.valor(0, QStringLiteral("BaseDados")).toString(), QStringLiteral("servidor:lavrix"));
    EXPECT_EQ(t.valor(0, QStringLiteral("GrupoTipoLan")).toString(), QStringLiteral("HON."));
    EXPECT_EQ(t.valor(0, QStringLiteral("Historico_Ext")).toString(), QStringLiteral("hist"));
    EXPECT_EQ(t.valor(0, QStringLiteral("DBValorAtual")).value<Currency>(), vGf("40"));
    EXPECT_EQ(t.valor(4, QStringLiteral("DBValorAtual")).value<Currency>(), vGf("-80"));
    EXPECT_EQ(t.valor(2, QStringLiteral("DBValorAtual")).value<Currency>(), vGf("0"));
}

TEST_P(GeradorFinanceiroTest, TheClientAccountIsDescribedAndEachPaymentCarriesItsMonth)
{
    db().exec("INSERT INTO Rirod_ProjetoConta (Codigo, Cliente, Descricao) VALUES ('CT1', 'C1', 'Conta Um'), ('CT1', 'F1', 'Outra')");
    db().exec("UPDATE Rirod_ContaPR SET PRConta = 'CT1' WHERE Cpr_ident = :i", {{"i", parcial}});
    db().exec("UPDATE Rirod_ContPrBx SET PRConta = 'CT1' WHERE Ident_Cpr = :i", {{"i", parcial}});
    const FiltroFinanceiro f = filtro();
    AmbienteGerador a;
    a.motor = db().engine();
    const auto descricoes = [](const TabelaGerador& t) {
        QStringList r;
        for (int i = 0; i < t.rowCount(); ++i)
            r << t.valor(i, QStringLiteral("NUMDOC")).toString() + QLatin1Char(':') + t.valor(i, QStringLiteral("PRCONTA")).toString() +
                     QLatin1Char('=') + t.valor(i, QStringLiteral("DESC_PRCONTA")).toString();
        return r;
    };
    EXPECT_EQ(descricoes(le(DatasetGerador::CPR, f, a)), (QStringList{"100:CT1=Conta Um", "200:=", "300:=", "300:=", "400:="}));
    EXPECT_EQ(descricoes(le(DatasetGerador::Baixas2, f, a)), (QStringList{"100:CT1=Conta Um", "300:=", "300:=", "400:="}));
    const TabelaGerador bx = le(DatasetGerador::Baixas, f, a);
    EXPECT_EQ(descricoes(bx), (QStringList{"100:CT1=Conta Um", "300:=", "300:=", "400:=", "100:CT1=Conta Um"}));
    QList<int> meses;
    for (int i = 0; i < bx.rowCount(); ++i) meses << bx.valor(i, QStringLiteral("Mes")).toInt();
    EXPECT_EQ(meses, (QList<int>{3, 3, 3, 3, 4}));
}

TEST_P(GeradorFinanceiroTest, BlockedLaunchTypesAndAllowedAccountsApplyToTheThreeDatasets)
{
    FiltroFinanceiro f = filtro();
    AmbienteGerador a;
    a.motor = db().engine();
    a.contas = QStringList{QStringLiteral("B1")};
    EXPECT_EQ(linhas(le(DatasetGerador::CPR, f, a), "DBValor"), (QStringList{"100:100.00", "200:50.00", "300:70.00", "300:30.00"}));
    EXPECT_EQ(linhas(le(DatasetGerador::Baixas, f, a), "VALOR"), (QStringList{"100:40.00", "300:70.00", "300:30.00", "100:20.00"}));
    EXPECT_EQ(linhas(le(DatasetGerador::Baixas2, f, a), "VALOR"), (QStringList{"100:40.00", "300:70.00", "300:30.00"}));
    // Another user sees the blocked record and its payment.
    f.usuario = QStringLiteral("U2");
    EXPECT_TRUE(linhas(le(DatasetGerador::CPR, f, a), "DBValor").contains(QStringLiteral("500:999.00")));
    EXPECT_TRUE(linhas(le(DatasetGerador::Baixas, f, a), "VALOR").contains(QStringLiteral("500:999.00")));
    EXPECT_TRUE(linhas(le(DatasetGerador::Baixas2, f, a), "VALOR").contains(QStringLiteral("500:999.00")));
}

TEST_P(GeradorFinanceiroTest, ConversionTable)
{
    db().exec("INSERT INTO Rirod_ValorMoeda (Data, CodigoM, Valor) VALUES (:d1, 'US$', 5), (:d20, 'US$', 4), (:d1, 'EUR', 6), "
              "(:d1, 'ZER', 0)",
              {{"d1", diaGf(3, 1)}, {"d20", diaGf(3, 20)}});
    const int bxDolar = baixa(parcial, "100", "C1", "R", "HON.1", "S1", "10", diaGf(3, 2), "B1", "US$");
    struct Caso {
        const char* nome;
        const char* destino;
        const char* moeda;
        int tipoCotacao;
        QDateTime dtBaixa;
        int status;
        int idBx;
        const char* valor;
        const char* baixa;
        const char* esperadoValor;
        const char* esperadoBaixa;
    };
    const Caso casos[] = {
        {"R$ target, dollar record", "R$", "US$", 0, {}, 2, 0, "10", "0", "40", "0"},
        {"dollar target, R$ record", "US$", "R$", 0, {}, 2, 0, "100", "0", "25", "0"},
        {"equal currencies", "US$", "US$", 0, {}, 2, 0, "10", "0", "10", "0"},
        {"euro to dollar", "US$", "EUR", 0, {}, 2, 0, "12", "0", "18", "0"},
        {"payment's day, never paid: today", "R$", "US$", 1, {}, 2, 0, "10", "0", "40", "0"},
        {"payment's day", "R$", "US$", 1, diaGf(3, 2), 4, 0, "10", "10", "50", "50"},
        {"partial row paid in dollars", "R$", "R$", 0, diaGf(3, 2), 3, bxDolar, "100", "10", "100", "40"},
        {"zero rate counts as one", "R$", "ZER", 0, {}, 2, 0, "10", "0", "10", "0"},
    };
    ConversorMoedas conversor(db());
    for (const Caso& c : casos) {
        TabelaGerador t;
        t.linhas << QVariantList(camposGerador(DatasetGerador::CPR).size());
        t.define(0, QStringLiteral("MOEDA"), QString::fromUtf8(c.moeda));
        t.define(0, QStringLiteral("STATUS"), c.status);
        if (c.idBx) t.define(0, QStringLiteral("IdBx"), c.idBx);
        if (c.dtBaixa.isValid()) t.define(0, QStringLiteral("DT_BAIXA"), c.dtBaixa);
        for (const char* n : {"DBValor", "DBValor_Pg", "DBValor_OR", "DBValorAtual"}) t.define(0, QString::fromUtf8(n), QVariant::fromValue(vGf(c.valor)));
        t.define(0, QStringLiteral("DBValor_Baixa"), QVariant::fromValue(vGf(c.baixa)));
        OpcoesValoresGerador o;
        o.multiplasMoedas = true;
        o.moedaConversao = QString::fromUtf8(c.destino);
        o.rgTipoCotacao = c.tipoCotacao;
        o.cbBaixaParcial = true;
        o.hoje = QDate(2026, 3, 25);
        CalculaValoresCpr(t, o, conversor, LeMoedasBaixasGerador(db(), c.idBx ? QList<int>{c.idBx} : QList<int>{}));
        EXPECT_EQ(t.valor(0, QStringLiteral("VALOR")).value<Currency>(), vGf(c.esperadoValor)) << c.nome;
        EXPECT_EQ(t.valor(0, QStringLiteral("ValorAtual")).value<Currency>(), vGf(c.esperadoValor)) << c.nome;
        EXPECT_EQ(t.valor(0, QStringLiteral("Valor_Baixa")).value<Currency>(), vGf(c.esperadoBaixa)) << c.nome;
        EXPECT_EQ(t.valor(0, QStringLiteral("DBValor")).value<Currency>(), vGf(c.valor)) << c.nome;
        // Without several currencies the amounts are copied.
        o.multiplasMoedas = false;
        CalculaValoresCpr(t, o, conversor, {});
        EXPECT_EQ(t.valor(0, QStringLiteral("VALOR")).value<Currency>(), vGf(c.valor)) << c.nome;
    }
    // A payment converts at its own exchange date.
    FiltroFinanceiro f = filtro();
    TabelaGerador bx = le(DatasetGerador::Baixas, f);
    OpcoesValoresGerador o;
    o.moedaConversao = QStringLiteral("R$");
    o.hoje = QDate(2026, 3, 25);
    CalculaValoresBx(bx, o, conversor);
    bool achou = false;
    for (int r = 0; r < bx.rowCount(); ++r) {
        if (bx.valor(r, QStringLiteral("B_IDENT")).toInt() == bxDolar) {
            achou = true;
            EXPECT_EQ(bx.valor(r, QStringLiteral("VALOR_CONVERTIDO")).value<Currency>(), vGf("50"));
            EXPECT_EQ(bx.valor(r, QStringLiteral("MoedaConverter")).toString(), QStringLiteral("R$"));
        } else {
            EXPECT_EQ(bx.valor(r, QStringLiteral("VALOR_CONVERTIDO")).value<Currency>(), bx.valor(r, QStringLiteral("VALOR")).value<Currency>());
        }
    }
    EXPECT_TRUE(achou);
}

TEST_P(GeradorFinanceiroTest, TheWindowKeepsEachUsersLayoutExportsAndPrintsWhatItShows)
{
    const FiltroFinanceiro f = filtro();
    const auto abre = [&] {
        auto w = std::make_unique<TfrmGeradorFinanceiro>();
        w->AbreDados(f);
        w->AtualizaRotulos();
        return w;
    };
    {
        auto w = abre();
        ui_common::Grid* g = w->grade(DatasetGerador::CPR);
        const int nome = g->columnByField(QStringLiteral("DESC_CLIENTE"));
        ASSERT_GE(nome, 0);
        EXPECT_EQ(g->column(nome).caption, QStringLiteral("Nome do cliente"));
        EXPECT_EQ(g->column(g->columnByField(QStringLiteral("IRRF"))).caption, QStringLiteral("IRRF"));
        // "Baixas" follows the current record: the first one's two payments.
        EXPECT_EQ(w->modelo(DatasetGerador::Baixas)->rowCount(), 2);
        for (int c = 0; c < g->columnCount(); ++c) g->setColumnVisible(c, false);
        for (const char* n : {"NUMDOC", "DT_VENCIM", "VALOR"}) g->setColumnVisible(g->columnByField(QString::fromUtf8(n)), true);
        g->setColumnVisible(nome, true);
        g->setGrouping({nome});
        EXPECT_EQ(g->gridModel()->columnSum(g->columnByField(QStringLiteral("VALOR"))).value<Currency>(), vGf("170"));
        // The print: groups with their subtotals and the total.
        const QString texto = w->relatorio()->prepare().lines().join(QLatin1Char('\n'));
        EXPECT_TRUE(texto.contains(QStringLiteral("Nome do cliente: Cliente Um"))) << texto.toStdString();
        EXPECT_TRUE(texto.contains(QStringLiteral("Nome do cliente: Fornecedor Um"))) << texto.toStdString();
        EXPECT_TRUE(texto.contains(QStringLiteral("250,00"))) << texto.toStdString();
        EXPECT_TRUE(texto.contains(QStringLiteral("-80,00"))) << texto.toStdString();
        EXPECT_TRUE(texto.contains(QStringLiteral("170,00"))) << texto.toStdString();
        // The xlsx: labels as headers, amounts numbers, dates dates.
        QTemporaryDir dir;
        const QString xlsx = dir.filePath(QStringLiteral("gerador.xlsx"));
        ui_common::exportGrid(g, xlsx, ui_common::ExportFormat::Xlsx);
        QProcess py;
        py.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"), QStringLiteral("import openpyxl,sys\nws=openpyxl.load_workbook(sys.argv[1]).active\n"
                                                       "for r in ws.iter_rows(values_only=True): print('|'.join(type(v).__name__+':'+str(v) for v in r))"),
                  xlsx});
        ASSERT_TRUE(py.waitForFinished(60000));
        const QStringList l = QString::fromUtf8(py.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_GE(l.size(), 2) << py.readAllStandardError().toStdString();
        EXPECT_TRUE(l[0].contains(QStringLiteral("str:Nome do cliente")) && l[0].contains(QStringLiteral("str:Valor liberado")) &&
                    l[0].contains(QStringLiteral("str:Data de vencimento")))
            << l[0].toStdString();
        EXPECT_TRUE(l[1].contains(QStringLiteral("datetime:2026-03-0"))) << l[1].toStdString();
        EXPECT_TRUE(l[1].contains(QStringLiteral("float:100.0")) || l[1].contains(QStringLiteral("int:100"))) << l[1].toStdString();
        w->accept(); // closing keeps the layout for U1
    }
    {
        auto w = abre();
        ui_common::Grid* g = w->grade(DatasetGerador::CPR);
        EXPECT_EQ(g->gridModel()->grouping(), QList<int>{g->columnByField(QStringLiteral("DESC_CLIENTE"))});
        EXPECT_FALSE(g->column(g->columnByField(QStringLiteral("TIPODOC"))).visible);
    }
    core::session().userCode = QStringLiteral("U2");
    {
        auto w = abre();
        ui_common::Grid* g = w->grade(DatasetGerador::CPR);
        EXPECT_TRUE(g->gridModel()->grouping().isEmpty());
        EXPECT_TRUE(g->column(g->columnByField(QStringLiteral("TIPODOC"))).visible);
    }
}

LAVRIX_INSTANTIATE_DB_TEST(GeradorFinanceiroTest);

} // namespace
} // namespace lavrix::test
