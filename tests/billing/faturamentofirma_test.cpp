// The firm-wide billing runs over a small firm of a few hundred records, on
// both engines: the worksheet of a month with every kind ticked (grouped and
// one line per folder), the guaranteed minimum of the month and the billing
// central's rows. Every line and row, to the last decimal, must equal the
// ones stored in data/faturamentofirma.txt, written by the row-by-row
// implementation these runs had before they became set-based.
// LAVRIX_GRAVA_ESPERADO=1 writes the file instead of comparing.
#include "billing/rules/pesquisacentralfat.h"
#include "billing/rules/planilhafaturamento.h"
#include "core/session.h"
#include "platform/db/query.h"
#include "platform/text/texthelpers.h"
#include "support/dbtest.h"

#include <QFile>
#include <algorithm>
#include <QTextStream>

namespace lavrix::billing {
namespace {

using ::lavrix::text::s;

const char* const kEsperado = LAVRIX_TESTS_DIR "/billing/data/faturamentofirma.txt";

class FaturamentoFirmaTest : public test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        core::setDatabase(db());
        preenche();
    }
    void TearDown() override
    {
        core::setDatabase(db::Database());
        DbTest::TearDown();
    }

    void serie(int n, const QString& sql)
    {
        db().exec(s("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ").arg(n) + sql);
    }
    QString dia(const char* base, const char* passo) const
    {
        return engine() == db::Engine::SQLite ? s("datetime('%1', (%2) || ' days')").arg(s(base), s(passo))
                                              : s("(TIMESTAMP '%1' + (%2) * INTERVAL '1 day')").arg(s(base), s(passo));
    }

    // 12 clients (one inactive), 24 contracts (every third a master, one
    // inactive, every fourth billing main folders only), their per-process
    // conditions and fees, 180 folders (every seventh without a contract,
    // some closed in the month, some new), links, distributions, 400
    // movements over February and March, 240 time sheets, 60 expenses, the
    // guaranteed minimum of eight contracts and the central's invoiced rows.
    void preenche()
    {
        serie(12, s("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status) SELECT 'C' || i, 'Cliente ' || (13 - i), "
                    "'Cliente ' || (13 - i), CASE WHEN i = 12 THEN 'Inativo' ELSE 'Ativo' END FROM n"));
        serie(24, s("INSERT INTO Rirod_Contratos (Numero, Cliente, Status, Master, Fat_Proj_Ativo, Fat_Proj_Novos, "
                    "Fat_Proj_Encer, UsaDataFatGeral, DataFatGeral, TipoDataFatGeral, UsaDataFatFT, DataFatFT, "
                    "TipoDataFatFT, C_Fat_So_principal, NaoAgrupaSetorFatFaixa, ImpAtivos, ImpNovos, ImpEncerrados) "
                    "SELECT 'K' || i, 'C' || ((i - 1) % 12 + 1), CASE WHEN i = 23 THEN 0 ELSE 1 END, "
                    "CASE WHEN i % 3 = 0 THEN 1 ELSE 0 END, CASE WHEN i % 5 = 4 THEN 0 ELSE 10 + i END, "
                    "CASE WHEN i % 2 = 0 THEN 5 ELSE 0 END, CASE WHEN i % 3 = 0 THEN 7.25 ELSE 0 END, "
                    "CASE WHEN i % 6 = 5 THEN 0 ELSE 1 END, i % 9 + 1, i % 2, CASE WHEN i % 4 = 2 THEN 1 ELSE 0 END, "
                    "i % 20 + 3, (i + 1) % 2, CASE WHEN i % 4 = 0 THEN 1 ELSE 0 END, "
                    "CASE WHEN i % 5 = 0 THEN 1 ELSE 0 END, 1, 1, 1 FROM n"));
        serie(24, s("INSERT INTO rirod_contrato_fatprocesso (Contrato, Valor, Franquia, FaixaIni, FaixaFim, "
                    "Tipo_FaixaSomada) SELECT 'K' || i, 100, 1, 1, 3, 'Faixa Acumulativa' FROM n WHERE i % 2 = 0 "
                    "UNION ALL SELECT 'K' || i, 80, 1, 4, 20, 'Faixa Acumulativa' FROM n WHERE i % 2 = 0 "
                    "UNION ALL SELECT 'K' || i, 50.5, 0, 0, 0, 'Normal' FROM n WHERE i % 3 <> 2 "
                    "UNION ALL SELECT 'K' || i, 330, 0, 1, 30, 'Faixa de Processos' FROM n WHERE i % 4 = 1"));
        serie(24, s("INSERT INTO Rirod_Proc_Contrato (Contrato, Tipo, Codigo, Valor, Tipo_Valor, Sobre) "
                    "SELECT 'K' || i, 'Movimentacao', 'AUD', 200, 'Valor', 'Movimentacao' FROM n "
                    "UNION ALL SELECT 'K' || i, 'Movimentacao', 'DES.', 7.5, 'Percentual', 'Movimentacao' FROM n WHERE i % 2 = 1 "
                    "UNION ALL SELECT 'K' || i, 'Movimentacao', 'SEN', 3, 'Percentual', 'Projeto Pedido' FROM n WHERE i % 3 = 0 "
                    "UNION ALL SELECT 'K' || i, 'Fase Projeto', 'F1', 300, 'Valor', 'Projeto Pedido' FROM n "
                    "UNION ALL SELECT 'K' || i, 'Fase Projeto', 'F2', 2.5, 'Percentual', 'Projeto Pedido' FROM n WHERE i % 2 = 0"));
        db().exec(s("INSERT INTO Rirod_FaseP (Codigo, Descricao) VALUES ('F1', 'Sentença'), ('F2', 'Recurso')"));
        db().exec(s("INSERT INTO Rirod_CodMov (Codigo, Descricao) VALUES ('AUD', 'Audiência'), ('DES.1', 'Despacho'), "
                    "('DES.2', 'Decisão'), ('SEN', 'Sentença')"));
        serie(180, s("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Contrato, Setor, Status, StatusPrc, "
                     "Dt_Cad, Dt_Saida, NumPrc1, FaseP, ValorCausa, Descricao, OutraParte, Comarca, UF, Varas) "
                     "SELECT 'P' || i, 'P' || i, '1', 'C' || ((i - 1) % 12 + 1), "
                     "CASE WHEN i % 7 = 0 THEN NULL ELSE 'K' || ((i - 1) % 24 + 1) END, 'S' || (i % 3), "
                     "CASE WHEN i % 9 = 0 THEN 'Inativa' ELSE 'Ativa' END, "
                     "CASE WHEN i % 10 = 0 THEN 'Encerrado' ELSE 'Ativo' END, ") +
                   dia("2025-12-01", "i % 120") + s(", CASE WHEN i % 9 = 0 THEN ") + dia("2026-03-01", "i % 28") +
                   s(" END, CASE WHEN i % 11 = 0 THEN NULL ELSE '000' || i END, "
                     "CASE WHEN i % 5 = 0 THEN 'F1' WHEN i % 5 = 1 THEN 'F2' END, 1000 * i + 0.37, 'Ação ' || i, "
                     "CASE WHEN i % 4 = 0 THEN 'Parte ' || i END, 'São Paulo', 'SP', 'V' || (i % 2) FROM n"));
        serie(18, s("INSERT INTO Rirod_Distribuicao (Codigo_Comp, D_Atual, D_Origem, D_UF, D_Comarca) "
                    "SELECT 'P' || (i * 10), 1, 1, 'SP', 'São Paulo' FROM n"));
        serie(9, s("INSERT INTO Rirod_ProcLink (Principal, Apenso) SELECT 'P' || (i * 20), 'P' || (i * 20 + 4) FROM n"));
        serie(400, s("INSERT INTO Rirod_ProcMov (Codigo_Comp, Data, CodMov, Valor) SELECT 'P' || ((i * 7) % 180 + 1), ") +
                       dia("2026-02-01 09:30:00", "i % 59") +
                       s(", CASE i % 4 WHEN 0 THEN 'AUD' WHEN 1 THEN 'DES.1' WHEN 2 THEN 'DES.2' ELSE 'SEN' END, "
                         "100 + i + 0.45 FROM n"));
        serie(240, s("INSERT INTO Rirod_FichaT (contrato, Cliente, Advogado, Data, Tempo, Status, Pasta) "
                     "SELECT CASE WHEN i % 5 = 0 THEN NULL ELSE 'K' || ((i * 5) % 24 + 1) END, 'C' || ((i * 5) % 12 + 1), "
                     "'A' || (i % 4), ") +
                   dia("2026-01-10", "i % 75") +
                   s(", '01:00', CASE WHEN i % 13 = 0 THEN 1 ELSE 0 END, CASE WHEN i % 3 = 0 THEN 'P' || (i % 180 + 1) END "
                     "FROM n"));
        serie(60, s("INSERT INTO Rirod_Debite (Cliente, Data, Status, Pasta, DebPago) SELECT 'C' || (i % 12 + 1), ") +
                      dia("2026-02-15", "i % 40") +
                      s(", CASE WHEN i % 11 = 0 THEN 1 ELSE 0 END, CASE WHEN i % 4 = 0 THEN NULL ELSE 'P' || (i * 3) END, "
                        "CASE WHEN i % 2 = 0 THEN 'S' ELSE 'N' END FROM n"));
        serie(8, s("INSERT INTO Rirod_FatMinimo (Numero_Contrato, TipoMinimo, ValorMinimoFat, PeriodoMinimoFat, Acumulado, "
                   "Desconto) SELECT 'K' || (i * 3 - 1), i % 2, 1500.5, 6, CASE WHEN i % 3 = 0 THEN 1 ELSE 0 END, "
                   "CASE WHEN i % 2 = 0 THEN 12.5 ELSE 0 END FROM n"));
        db().exec(s("INSERT INTO Rirod_FatMinimo_Valores (Id_FatMinimo, FaixaIni, FaixaFim, Valor) SELECT Id, 1, 3, 400.33 "
                    "FROM Rirod_FatMinimo UNION ALL SELECT Id, 4, 12, 250 FROM Rirod_FatMinimo"));
        db().exec(s("INSERT INTO Rirod_FatMinimo_Pastas (Id_Pasta, MesAnoIni, MesesFaturados, ValorFaturado, "
                    "ParticipaFatMinimo) SELECT id_pasta, CASE WHEN id_pasta % 17 = 0 THEN '05/2026' ELSE '01/2025' END, "
                    "id_pasta % 5, 100 * (id_pasta % 4), CASE WHEN id_pasta % 20 = 0 THEN 0 ELSE 1 END FROM Rirod_Pastas"));
        db().exec(s("INSERT INTO Rirod_FatMinimo_CPR (Cpr_Ident, Id_Pasta, MesAnoFat, Cancelada, FatSaldo, Id_FatMinimo, "
                    "Valor, ValorOr) SELECT 1, p.id_pasta, m.mes, 0, 0, r.Id, 400.33, 400.33 FROM Rirod_Pastas p "
                    "JOIN Rirod_FatMinimo r ON r.Numero_Contrato = p.Contrato CROSS JOIN (SELECT '01/2026' AS mes "
                    "UNION ALL SELECT '03/2026') m WHERE p.id_pasta % 3 = 0"));
        // Rows of earlier searches: another user's open one, and "P" rows
        // already invoiced on the March days of three contracts.
        serie(31, s("INSERT INTO Rirod_CentralFat (Data, Contrato, Cliente, Tipo, Faturado, Parcial, DiaUtil, Usuario) "
                    "SELECT ") +
                      dia("2026-03-01", "i - 1") +
                      s(", k.Numero, k.Cliente, 'P', 1, 0, 0, 'OUTRO' FROM n CROSS JOIN Rirod_Contratos k "
                        "WHERE k.Numero IN ('K2', 'K7', 'K12')"));
        db().exec(s("INSERT INTO Rirod_CentralFat (Data, Contrato, Cliente, Tipo, Faturado, Parcial, DiaUtil, Usuario) "
                    "VALUES ('2026-03-02 00:00:00', 'K1', 'C1', 'T', 0, 0, 1, 'OUTRO')"));
    }

    static QString texto(const std::optional<Currency>& v) { return v ? v->toString(4) : s("-"); }

    QStringList planilha(const CriteriosFatCont& c)
    {
        PlanilhaFaturamento p(db());
        EXPECT_TRUE(p.pesquisa(c).pronta());
        QStringList out;
        for (const LinhaPlanilha& l : p.linhas())
            out << QStringList{l.cliente,     l.nomeCli,    l.setor,      l.descricao1,        l.descricao2,
                               l.descricao3,  texto(l.valor), l.contrato, QString::number(l.tipo),
                               QString::number(l.tipoFat), l.prConta, l.processo, l.movimentacao,
                               l.datamov.toString(s("yyyy-MM-dd HH:mm")), l.identProcMov ? QString::number(*l.identProcMov) : s("-"),
                               l.codigoPasta, l.numPrc1, l.vara, l.comarca, l.uf,
                               l.idPasta ? QString::number(*l.idPasta) : s("-"),
                               l.idFatMinimo ? QString::number(*l.idFatMinimo) : s("-"), l.fatSaldo ? s("1") : s("0"),
                               texto(l.valorOr)}
                       .join(QLatin1Char('|'))
                       .replace(QLatin1Char('\r'), s("\\r"));
        out.sort();
        return out;
    }

    ResultadoPesquisaCentral pesquisaCentral(const ui::Avanco& avanco = {})
    {
        PedidoPesquisaCentral p;
        p.dataInicial = s("01/03/2026");
        p.dataFinal = s("31/03/2026");
        p.usuario = s("ANA");
        const AmbientePesquisaCentral ambiente;
        return PesquisaCentralFat(db(), p, ambiente, avanco);
    }
    QStringList central()
    {
        EXPECT_TRUE(pesquisaCentral().pronta());
        return linhasCentral();
    }
    QStringList linhasCentral()
    {
        QStringList out;
        db::Query q = db().select(s("SELECT Data, Contrato, Cliente, Tipo, Faturado, Parcial, DiaUtil, Conta, DescConta, "
                                    "Saldo, ValorSaldoFaturaDebiteAberto, ValorSaldoDebite, Moeda, Usuario "
                                    "FROM Rirod_CentralFat"));
        while (q.next()) {
            QStringList campos{q.dateTime(s("Data")).toString(s("yyyy-MM-dd HH:mm"))};
            for (const char* c : {"Contrato", "Cliente", "Tipo", "Faturado", "Parcial", "DiaUtil", "Conta", "DescConta"})
                campos << (q.isNull(s(c)) ? s("NULL") : q.text(s(c)));
            for (const char* c : {"Saldo", "ValorSaldoFaturaDebiteAberto", "ValorSaldoDebite"})
                campos << (q.isNull(s(c)) ? s("NULL") : q.money(s(c)).toString(4));
            for (const char* c : {"Moeda", "Usuario"}) campos << (q.isNull(s(c)) ? s("NULL") : q.text(s(c)));
            out << campos.join(QLatin1Char('|'));
        }
        out.sort();
        return out;
    }
};

TEST_P(FaturamentoFirmaTest, RunsWriteTheRowsTheyWroteBefore)
{
    CriteriosFatCont todos;
    todos.fatAtivos = todos.fatNovos = todos.fatEncerrados = todos.fatCond = todos.fatLitis = true;
    todos.inicio = s("01/03/2026");
    todos.fim = s("31/03/2026");
    CriteriosFatCont porPasta = todos;
    porPasta.umPorProcesso = true;
    porPasta.detalharProcessos = true;
    porPasta.somenteClientesAtivos = false;
    CriteriosFatCont minimo;
    minimo.fatAtivos = minimo.fatEncerrados = minimo.fatMinimo = true;
    minimo.mesAno = s("03/2026");

    QStringList obtido;
    const auto secao = [&](const char* nome, const QStringList& linhas) {
        obtido << s("== %1 (%2)").arg(s(nome)).arg(linhas.size());
        obtido << linhas;
    };
    secao("planilha", planilha(todos));
    secao("planilha por pasta", planilha(porPasta));
    secao("minimo", planilha(minimo));
    secao("central", central());

    if (qEnvironmentVariableIsSet("LAVRIX_GRAVA_ESPERADO") && engine() == db::Engine::SQLite) {
        QFile f(s(kEsperado));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QTextStream(&f) << obtido.join(QLatin1Char('\n')) << '\n';
        return;
    }
    QFile f(s(kEsperado));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << kEsperado;
    const QStringList esperado = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(obtido.size(), esperado.size());
    for (int i = 0; i < esperado.size(); ++i) ASSERT_EQ(obtido[i], esperado[i]) << "linha " << i + 1;
}

// Cancelled at each of its steps in turn, the central's search leaves the
// table as it was (the user's earlier rows included) and the worksheet
// leaves nothing; let run, they write what they write uncancelled.
TEST_P(FaturamentoFirmaTest, ARunCancelledAtAnyStepLeavesNothingWritten)
{
    db().exec(s("INSERT INTO Rirod_CentralFat (Data, Contrato, Cliente, Tipo, Faturado, Parcial, DiaUtil, Usuario) "
                "VALUES ('2026-02-03 00:00:00', 'K4', 'C4', 'D', 0, 0, 1, 'ANA')"));
    const QStringList antes = linhasCentral();
    int total = 0;
    ASSERT_TRUE(pesquisaCentral([&](int, int t) { return total = t, true; }).pronta());
    const QStringList depois = linhasCentral();
    ASSERT_GT(total, 5);
    ASSERT_NE(depois, antes);
    db().exec(s("DELETE FROM Rirod_CentralFat WHERE Usuario = 'ANA' AND Faturado = 0"));
    db().exec(s("INSERT INTO Rirod_CentralFat (Data, Contrato, Cliente, Tipo, Faturado, Parcial, DiaUtil, Usuario) "
                "VALUES ('2026-02-03 00:00:00', 'K4', 'C4', 'D', 0, 0, 1, 'ANA')"));
    for (int passo = 0; passo <= total; ++passo) {
        std::vector<int> vistos;
        const ResultadoPesquisaCentral r = pesquisaCentral([&](int feitos, int t) {
            vistos.push_back(feitos);
            EXPECT_EQ(t, total);
            return feitos < passo;
        });
        EXPECT_EQ(r.situacao, ResultadoPesquisaCentral::Situacao::Cancelada) << passo;
        EXPECT_EQ(vistos.back(), passo);
        EXPECT_TRUE(std::is_sorted(vistos.begin(), vistos.end()));
        ASSERT_EQ(linhasCentral(), antes) << "cancelada no passo " << passo;
    }

    CriteriosFatCont todos;
    todos.fatAtivos = todos.fatNovos = todos.fatEncerrados = todos.fatCond = todos.fatLitis = true;
    todos.inicio = s("01/03/2026");
    todos.fim = s("31/03/2026");
    const int passos = int(PlanilhaFaturamento::passos(todos).size());
    for (int passo = 0; passo <= passos; ++passo) {
        PlanilhaFaturamento p(db());
        const ResultadoPesquisa r = p.pesquisa(todos, [&](int feitos, int) { return feitos < passo; });
        EXPECT_EQ(r.situacao, ResultadoPesquisa::Situacao::Cancelada) << passo;
        EXPECT_FALSE(p.aberta());
        EXPECT_TRUE(p.linhas().empty());
    }
    PlanilhaFaturamento inteira(db());
    EXPECT_TRUE(inteira.pesquisa(todos, [](int, int) { return true; }).pronta());
    EXPECT_FALSE(inteira.linhas().empty());
}

// The conditions' places and exceptions and the guaranteed minimum's five
// filters are tested only when their tables hold rows: with a row in each
// that names no condition and no rule, the runs take the whole statements
// and must write what they write without them.
TEST_P(FaturamentoFirmaTest, TheFiltersWithoutRowsAreLeftOutWithTheSameLines)
{
    CriteriosFatCont todos;
    todos.fatAtivos = todos.fatNovos = todos.fatEncerrados = todos.fatCond = todos.fatLitis = true;
    todos.inicio = s("01/03/2026");
    todos.fim = s("31/03/2026");
    CriteriosFatCont porPasta = todos;
    porPasta.umPorProcesso = true;
    porPasta.detalharProcessos = true;
    CriteriosFatCont minimo;
    minimo.fatAtivos = minimo.fatEncerrados = minimo.fatMinimo = true;
    minimo.mesAno = s("03/2026");
    const auto tudo = [&] {
        QStringList out = planilha(todos);
        out << s("==") << planilha(porPasta) << s("==") << planilha(minimo) << s("==") << central();
        return out;
    };
    const QStringList semLinhas = tudo();
    ASSERT_GT(semLinhas.size(), 100);
    if (engine() == db::Engine::PostgreSQL) {
        // Inside a caller's transaction (the central's) the firm's worksheet
        // puts back the planner setting it changes for its kinds.
        db::Transaction externa(db());
        PlanilhaFaturamento p(db());
        ASSERT_TRUE(p.pesquisa(todos).pronta());
        EXPECT_EQ(db().scalar(s("SELECT current_setting('enable_nestloop')")).toString(), s("on"));
    }
    db().exec(s("DELETE FROM Rirod_CentralFat WHERE Usuario = 'ANA'"));
    db().exec(s("INSERT INTO Rirod_Contrato_FP_UFComarca (Ident_FatProcesso, UF) VALUES (-1, 'SP')"));
    db().exec(s("INSERT INTO rirod_contrato_fatprocesso_excecao (fat_ident, acao) VALUES (-1, 'TP1')"));
    db().exec(s("INSERT INTO Rirod_FatMinimo_Setor (Id_FatMinimo, Setor) VALUES (-1, 'S1')"));
    db().exec(s("INSERT INTO Rirod_FatMinimo_TipoP (Id_FatMinimo, Id_TipoProcesso) VALUES (-1, -1)"));
    db().exec(s("INSERT INTO Rirod_FatMinimo_Capitais (Id_FatMinimo, Id_Capitais) VALUES (-1, -1)"));
    db().exec(s("INSERT INTO Rirod_FatMinimo_UF (Id_FatMinimo, UF) VALUES (-1, 'SP')"));
    db().exec(s("INSERT INTO Rirod_FatMinimo_Tribunais (Id_FatMinimo, Codigo_Tribunal) VALUES (-1, 'TJSP')"));
    const QStringList comLinhas = tudo();
    ASSERT_EQ(comLinhas.size(), semLinhas.size());
    for (int i = 0; i < semLinhas.size(); ++i) ASSERT_EQ(comLinhas[i], semLinhas[i]) << "linha " << i + 1;
}

// The kinds' lines kept in memory against the former path, which wrote them
// into the worksheet table and read them back: the same lines in the same
// order (on PostgreSQL, whose sort does not keep the order of lines with the
// same client name and account, the same lines in each run of those), the
// same raw lines and contracts with lines. With accounts, two clients of
// one name, the active clients only, one contract, one client, the
// apportionment (equal lines added up), a line written into the table after
// the search and kinds run alone. The central's way (no more lines of a group once a
// contract has one) finds the same contracts with lines and answers no line.
// The kinds counted once for the whole firm (active folders, conditions,
// bands of processes, accumulative bands by sector) give their statements'
// lines, in the statements' order on the embedded engine: with sectors
// NULL, empty, in lower case and accented, folders with an empty contract,
// a client's two masters, a contract number in lower case, a contract
// billing no folder, two equal conditions of one contract, a franchise NULL
// beside one of 0, the profiles that change the descriptions, the
// billable folders and the bands, and the process's status; then with what
// sends a kind back to its statement (a condition or band limited to a
// sector or an action, two bands of a contract starting alike).
TEST_P(FaturamentoFirmaTest, TheKindsLinesKeptInMemoryAreTheLinesTheTableGave)
{
    db().exec(s("UPDATE Rirod_CliFor SET Razao = 'Cliente 9' WHERE Codigo = 'C3'"));
    db().exec(s("UPDATE Rirod_Pastas SET Setor = CASE WHEN id_pasta % 13 = 0 THEN NULL WHEN id_pasta % 17 = 0 THEN '' "
                "WHEN id_pasta % 19 = 0 THEN 's1' WHEN id_pasta % 29 = 0 THEN 'Ábaco' ELSE Setor END"));
    db().exec(s("UPDATE Rirod_Pastas SET Contrato = '' WHERE id_pasta % 23 = 0"));
    db().exec(s("UPDATE Rirod_Pastas SET naocobra = 1 WHERE id_pasta % 31 = 0"));
    db().exec(s("INSERT INTO Rirod_Contratos (Numero, Cliente, Status, Master, Fat_Proj_Ativo) VALUES ('k30', 'C2', 1, 1, 5)"));
    db().exec(s("UPDATE Rirod_Contratos SET C_Fat_So_principal = 2 WHERE Numero = 'K5'"));
    db().exec(s("INSERT INTO rirod_contrato_fatprocesso (Contrato, Valor, Franquia, FaixaIni, FaixaFim, Tipo_FaixaSomada) "
                "VALUES ('k30', 40, 0, 1, 2, 'Faixa Acumulativa'), ('k30', 30, NULL, 3, 9, 'Faixa Acumulativa'), "
                "('K3', 25, 2, 1, 50, 'Faixa Acumulativa'), ('K1', 50.5, 0, 0, 0, 'Normal'), "
                "('K4', 12.25, NULL, 0, 0, 'Normal'), ('K4', 12.25, 0, 0, 0, 'Normal'), ('K5', 9, 0, 0, 0, 'Normal'), "
                "('K8', 44, 1, 2, 6, 'Faixa de Processos')"));
    db().exec(s("UPDATE Rirod_Pastas SET Contrato = 'k30' WHERE Cliente = 'C2' AND id_pasta % 2 = 0"));
    db().exec(s("UPDATE Rirod_Pastas SET PRConta = 'A' || (id_pasta % 2) WHERE id_pasta % 3 = 0"));
    serie(12, s("INSERT INTO Rirod_ProjetoConta (Codigo, Cliente, Descricao) SELECT 'A0', 'C' || i, 'Conta zero' FROM n "
                "UNION ALL SELECT 'A1', 'C' || i, 'Conta um ' || i FROM n WHERE i % 2 = 0"));
    const auto texto = [](const LinhaPlanilha& l) {
        return QStringList{l.cliente, l.nomeCli, l.setor.isNull() ? s("(nulo)") : l.setor, l.descricao1, l.descricao2, l.descricao3,
                           l.valor ? l.valor->toString(4) : s("-"), l.contrato, QString::number(l.tipo),
                           QString::number(l.tipoFat), l.prConta, l.processo, l.movimentacao,
                           l.datamov.toString(s("yyyy-MM-dd HH:mm:ss.zzz")),
                           l.identProcMov ? QString::number(*l.identProcMov) : s("-"), l.codigoPasta}
            .join(QLatin1Char('|'));
    };
    // In order; on PostgreSQL each run of one client name and account sorted.
    const auto emOrdem = [&](const std::vector<LinhaPlanilha>& linhas) {
        QStringList out;
        QStringList corrida;
        QString chave;
        const auto fecha = [&] {
            if (engine() == db::Engine::PostgreSQL) corrida.sort();
            out << corrida;
            corrida.clear();
        };
        for (const LinhaPlanilha& l : linhas) {
            const QString k = l.nomeCli + QChar(0) + (l.prConta.isNull() ? s("-") : s("+") + l.prConta);
            if (k != chave) fecha();
            chave = k;
            corrida << texto(l);
        }
        fecha();
        return out;
    };
    const auto ordenadas = [&](const std::vector<LinhaPlanilha>& linhas) {
        QStringList out;
        for (const LinhaPlanilha& l : linhas) out << texto(l);
        if (engine() == db::Engine::PostgreSQL) out.sort();
        return out;
    };
    CriteriosFatCont todos;
    todos.fatAtivos = todos.fatNovos = todos.fatEncerrados = todos.fatCond = todos.fatLitis = true;
    todos.inicio = s("01/03/2026");
    todos.fim = s("31/03/2026");
    CriteriosFatCont contas = todos;
    contas.contaIdentificadora = true;
    CriteriosFatCont ativos = contas;
    ativos.somenteClientesAtivos = true;
    CriteriosFatCont umContrato = todos;
    umContrato.contrato = s("K6");
    CriteriosFatCont umCliente = contas;
    umCliente.cliente = s("C4");
    umCliente.clienteIgual = true;
    CriteriosFatCont condicoes = todos;
    condicoes.fatAtivos = condicoes.fatNovos = condicoes.fatEncerrados = condicoes.fatLitis = false;
    CriteriosFatCont processos = todos;
    processos.statusProcesso = true;
    const auto comPerfil = [&](const char* perfil) {
        CriteriosFatCont c = todos;
        c.perfil = s(perfil);
        return c;
    };
    const std::vector<std::pair<const char*, CriteriosFatCont>> casos = {
        {"todos", todos},           {"contas", contas},       {"ativos", ativos},
        {"um contrato", umContrato}, {"um cliente", umCliente}, {"condicoes", condicoes},
        {"status do processo", processos}, {"colunas de resumo", comPerfil("Brisco")},
        {"sem descricoes", comPerfil("Ulvest")}, {"nao cobra", comPerfil("Erlum")},
        {"faixa sempre fixa", comPerfil("Pirk")}};
    const auto compara = [&](const char* nome, const CriteriosFatCont& c, bool soContratos, bool linhaDepois) {
        SCOPED_TRACE(nome);
        PlanilhaFaturamento antes(db());
        antes.setLinhasNaTabela(true);
        PlanilhaFaturamento agora(db());
        agora.setSoContratosComLinhas(soContratos);
        ASSERT_TRUE(antes.pesquisa(c).pronta());
        ASSERT_TRUE(agora.pesquisa(c).pronta());
        const auto contratos = [](const PlanilhaFaturamento& p) {
            const PlanilhaFaturamento::ContratosComLinhas k = p.contratosComLinhas();
            QStringList g(k.grupos.cbegin(), k.grupos.cend()), m(k.condicoes.cbegin(), k.condicoes.cend());
            g.sort();
            m.sort();
            return g.join(QLatin1Char(';')) + s(" / ") + m.join(QLatin1Char(';'));
        };
        EXPECT_EQ(contratos(agora), contratos(antes));
        if (soContratos) {
            EXPECT_TRUE(agora.linhas().empty());
            EXPECT_TRUE(agora.linhasBrutas().empty());
            return;
        }
        EXPECT_EQ(ordenadas(agora.linhasBrutas()), ordenadas(antes.linhasBrutas()));
        if (linhaDepois)
            for (const PlanilhaFaturamento* p : {&antes, &agora})
                db().exec(s("INSERT INTO %1 (Cliente, Setor, Descricao1, Valor, Contrato, Tipo, TipoFat) VALUES "
                            "('C4', 'S1', 'depois', 10, 'K4', 0, 11)")
                              .arg(p->tabela()));
        const QStringList esperadas = emOrdem(antes.linhas());
        ASSERT_GT(esperadas.size(), 3);
        const QStringList obtidas = emOrdem(agora.linhas());
        ASSERT_EQ(obtidas.size(), esperadas.size());
        for (int i = 0; i < esperadas.size(); ++i) ASSERT_EQ(obtidas[i], esperadas[i]) << "linha " << i + 1;
        // A second reading answers the same.
        EXPECT_EQ(emOrdem(agora.linhas()), obtidas);
    };
    for (const auto& [nome, c] : casos) {
        compara(nome, c, false, false);
        compara((s("central, ") + s(nome)).toUtf8().constData(), c, true, false);
    }
    compara("linha depois", contas, false, true);
    {
        // Kinds run alone, the lines read between them too.
        SCOPED_TRACE("tipos avulsos");
        PlanilhaFaturamento antes(db());
        antes.setLinhasNaTabela(true);
        PlanilhaFaturamento agora(db());
        ASSERT_TRUE(antes.abre(contas).pronta());
        ASSERT_TRUE(agora.abre(contas).pronta());
        for (const int tipo : {9, 1, 6}) {
            antes.aplicaTipo(tipo);
            agora.aplicaTipo(tipo);
            const QStringList esperadas = emOrdem(antes.linhas());
            ASSERT_FALSE(esperadas.isEmpty()) << tipo;
            EXPECT_EQ(emOrdem(agora.linhas()), esperadas) << tipo;
        }
    }
    db().exec(s("INSERT INTO rirod_contrato_fatprocesso (Contrato, Valor, Franquia, FaixaIni, FaixaFim, Tipo_FaixaSomada, "
                "Setor_Custo) VALUES ('K2', 60, 0, 21, 40, 'Faixa Acumulativa', 'S1'), ('K2', 15, 0, 0, 0, 'Normal', 'S')"));
    compara("condicoes de um setor", todos, false, false);
    db().exec(s("DELETE FROM rirod_contrato_fatprocesso WHERE Setor_Custo IS NOT NULL"));
    db().exec(s("INSERT INTO rirod_contrato_fatprocesso (Contrato, Valor, Franquia, FaixaIni, FaixaFim, Tipo_FaixaSomada, "
                "Acao) VALUES ('K6', 11, 0, 1, 40, 'Faixa de Processos', 'Trabalhista')"));
    compara("condicao de uma acao", todos, false, false);
    db().exec(s("DELETE FROM rirod_contrato_fatprocesso WHERE Acao IS NOT NULL"));
    db().exec(s("INSERT INTO rirod_contrato_fatprocesso (Contrato, Valor, Franquia, FaixaIni, FaixaFim, Tipo_FaixaSomada) "
                "VALUES ('K4', 70, 0, 1, 2, 'Faixa Acumulativa')"));
    compara("faixas de um mesmo inicio", condicoes, false, false);
    db().exec(s("UPDATE Rirod_Default_ SET Gerar_Fat_Com_Rateio = 1"));
    compara("rateio", contas, false, false);
}

// The firm's fees per movement read the period's movements first and only
// those a fee's code covers; each client's worksheet reads its folders'
// movements: every client's lines of the firm are its own worksheet's, in
// the same order. With a fee without code (for the movements without one),
// a group code, and an inactive contract's code.
TEST_P(FaturamentoFirmaTest, TheFirmsMovementFeesAreEachClientsOwn)
{
    db().exec(s("INSERT INTO Rirod_Proc_Contrato (Contrato, Tipo, Codigo, Valor, Tipo_Valor, Sobre) VALUES "
                "('K7', 'Movimentacao', '', 13, 'Valor', 'Movimentacao'), "
                "('K7', 'Movimentacao', NULL, 4, 'Percentual', 'Movimentacao'), "
                "('K23', 'Movimentacao', 'ZZZ', 99, 'Valor', 'Movimentacao')"));
    db().exec(s("UPDATE Rirod_ProcMov SET CodMov = CASE WHEN Ident % 17 = 0 THEN NULL WHEN Ident % 19 = 0 THEN '' "
                "WHEN Ident % 23 = 0 THEN 'ZZZ' ELSE CodMov END"));
    CriteriosFatCont c;
    c.fatCond = true;
    c.inicio = s("01/03/2026");
    c.fim = s("31/03/2026");
    const auto movimentos = [&](const CriteriosFatCont& criterios) {
        PlanilhaFaturamento p(db());
        EXPECT_TRUE(p.abre(criterios).pronta());
        p.aplicaTipo(9);
        QStringList out;
        for (const LinhaPlanilha& l : p.linhasBrutas())
            out << (QStringList{l.cliente, l.setor, l.descricao1, l.valor ? l.valor->toString(4) : s("-"), l.contrato,
                                l.identProcMov ? QString::number(*l.identProcMov) : s("-")}
                        .join(QLatin1Char('|')));
        return out;
    };
    const QStringList firma = movimentos(c);
    ASSERT_GT(firma.size(), 20);
    int contadas = 0;
    for (int i = 1; i <= 12; ++i) {
        CriteriosFatCont umCliente = c;
        umCliente.cliente = s("C%1").arg(i);
        umCliente.clienteIgual = true;
        QStringList daFirma;
        for (const QString& l : firma)
            if (l.section(QLatin1Char('|'), 0, 0) == umCliente.cliente) daFirma << l;
        EXPECT_EQ(daFirma, movimentos(umCliente)) << i;
        contadas += int(daFirma.size());
    }
    EXPECT_EQ(contadas, firma.size());
    const auto comValor = [&](const char* valor) {
        return std::any_of(firma.cbegin(), firma.cend(),
                           [&](const QString& l) { return l.section(QLatin1Char('|'), 3, 3) == s(valor); });
    };
    // The fee without code billed the movements without one; the inactive
    // contract's code billed nothing.
    EXPECT_TRUE(comValor("13.0000"));
    EXPECT_FALSE(comValor("99.0000"));
}

LAVRIX_INSTANTIATE_DB_TEST(FaturamentoFirmaTest);

} // namespace
} // namespace lavrix::billing
