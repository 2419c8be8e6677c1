// The fourth model of the case-folder report for Zeph, Orvane and Velden:
// each filter's selected folders (or Tarvon processes) as a table over one
// small fixture, the detail rows and the printed pages read back as lines.
#include "reports/reports/modelo4relproc.h"
#include "support/dbtest.h"
#include "support/tarvonfixture.h"

#include <functional>

namespace lavrix::test {
namespace {

using namespace reports;

// Fixture with five folders, F1 to F5, against which the Zeph, Velden and Orvane readers run. The
// tests set a filter and a context, call a reader, compare the selected codes, and then pass the
// same result to the page builder, whose prepare().lines() gives the text to check. The expected
// lists and row positions depend on the exact rows inserted in SetUp, so a new folder, object or
// movement here changes expectations in several tests.
class Modelo4RelProcTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // The base SetUp can skip or fail, and either one only returns from that function. Without
        // this check the inserts below would run without a usable database.
        if (IsSkipped() || HasFatalFailure()) return;
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao) VALUES ('C1', 'Alfa', 'Alfa Ltda'), ('C2', 'Beta', 'Beta SA')");
        db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome) VALUES ('A1', 'Ana'), ('A2', 'Bruno'), ('A3', 'Caio')");
        // F1 with two objects, movements and a current lawsuit; F2
        // confidential of A2 with the co-party C1; F3 without objects,
        // movements or lawsuit, its account the client's name; F4 and F5
        // attached to F1.
        db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Advogado, Status, ValorCausa, ValorPCausa, "
                  "OutraParte, Moeda, pasta_confidencial, Litis, PRConta, TipoDemanda) VALUES "
                  "('F1', 'C1', '1', 'C1', 'A1', 'Ativa', 100, 40, 'Zeca', 'R$', 0, 0, 'K1', 'Autor'), "
                  "('F2', 'C2', '2', 'C2', 'A2', 'Ativa', 600, 0, 'Yuri', 'R$', 1, 1, NULL, NULL), "
                  "('F3', 'C1', '3', 'C1', 'A1', 'Ativa', 0, 0, 'Xavier', 'R$', 0, 0, 'Alfa', NULL), "
                  "('F4', 'C1', '4', 'C1', 'A1', 'Ativa', 10, 0, 'Zeca', 'R$', 0, 0, NULL, NULL), "
                  "('F5', 'C1', '5', 'C1', 'A1', 'Ativa', 10, 0, 'Zeca', 'R$', 0, 0, NULL, NULL)");
        // F2 belongs to C2, so this row is what lets a filter on client C1 find it.
        db().exec("INSERT INTO Rirod_Litis (Codigo_Comp, Cliente) VALUES ('F2', 'C1')");
        // Lists A1 as a signing lawyer of F2, although F2's own lawyer is A2. The confidentiality
        // case for A1 expects F2 because of this row.
        db().exec("INSERT INTO Rirod_PASTAS_ADV (Codigo_Comp, Codigo) VALUES ('F2', 'A1')");
        db().exec("INSERT INTO Rirod_ProcLink (Principal, Apenso) VALUES ('F1', 'F4'), ('F1', 'F5')");
        db().exec("INSERT INTO Rirod_Objetos (Codigo, Descricao) VALUES ('OB1', 'Danos morais'), ('OB2', 'Horas extras')");
        db().exec("INSERT INTO Rirod_ObjetosMov (Codigo_Comp, Objeto, ValorPObj) VALUES ('F1', 'OB1', 30), ('F1', 'OB2', 20)");
        db().exec("INSERT INTO Rirod_Tribunais (Codigo, Descricao) VALUES ('T1', 'TJSP')");
        db().exec("INSERT INTO Rirod_Instancia (Codigo, Descicao) VALUES ('1.1', 'Primeira')");
        db().exec("INSERT INTO Rirod_Distribuicao (Codigo_Comp, D_Tribunal, D_Atual, D_Data_Ent, D_NumPrc, D_Comarca, D_Codigo_Inst, "
                  "num_vara) VALUES ('F1', 'T1', 1, '2024-03-15', '0001', 'Santos', '1.1', 2)");
        // The insert gives no D_Codigo, so the key is read back here and bound as :d to link both
        // movements to this lawsuit.
        const int dist = db().scalar("SELECT D_Codigo FROM Rirod_Distribuicao WHERE Codigo_Comp = 'F1'").toInt();
        db().exec("INSERT INTO Rirod_CodMov (Codigo, Descricao) VALUES ('M1', 'Audiência')");
        db().exec("INSERT INTO Rirod_ProcMov (Codigo_Comp, Data, CodMov, Descricao, M_Distribuicao, MCliente) VALUES "
                  "('F1', '2024-01-10 00:00:00', 'M1', 'primeira', :d, 1), ('F1', '2024-02-10 00:00:00', 'M1', 'segunda', :d, 1)",
                  {{"d", dist}});
    }

    static FiltroRelProc modelo4()
    {
        FiltroRelProc f;
        f.tipo = TipoRelProc::Relatorio;
        f.modelo = 4;
        return f;
    }
    // Takes the list by value, so the caller's copy keeps its order. Used where a case checks
    // which folders come back and not their sequence; the expected list must then be written in
    // ascending order.
    static QStringList ordenadas(QStringList l)
    {
        l.sort();
        return l;
    }
    // Bundles what the page builders need beside the data: the filter, the profile name and the
    // company name for the printed pages.
    AmbienteRelProc ambiente(const FiltroRelProc& f, const QString& perfil)
    {
        AmbienteRelProc a;
        a.filtro = f;
        a.perfil = perfil;
        a.empresa.nome = QStringLiteral("Escritório Teste");
        return a;
    }
};

TEST_P(Modelo4RelProcTest, ZephSelecionaAsPastasDosFiltros)
{
    struct Caso {
        const char* nome;
        // Changes the default filter and context in place, so a case states just what differs from
        // them.
        std::function<void(FiltroRelProc&, ContextoRelProc&)> ajusta;
        QStringList esperadas;
    };
    // Builds the adjustment for the confidentiality cases. The inner lambda captures by copy
    // because it runs after this call has returned; references to adv and p6 would dangle.
    const auto conf = [](const QString& adv, bool p6) {
        return [=](FiltroRelProc&, ContextoRelProc& c) {
            c.seguranca.usaPastaConfidencial = true;
            c.seguranca.advogado = adv;
            c.seguranca.acessoConfidencial = p6;
        };
    };
    // F2 is the confidential folder, so the three confidentiality cases differ in it alone: A3
    // without the access flag loses it, A3 with the flag keeps it, and A1 keeps it as one of its
    // signing lawyers.
    const Caso casos[] = {
        {"sem filtro", [](FiltroRelProc&, ContextoRelProc&) {}, {"F1", "F2", "F3", "F4", "F5"}},
        {"objeto", [](FiltroRelProc& f, ContextoRelProc&) { f.objeto = "OB1"; }, {"F1"}},
        {"assinante sem pastas", [](FiltroRelProc& f, ContextoRelProc&) { f.assinante = "A3"; }, {}},
        {"cliente que comece, com o litisconsorte", [](FiltroRelProc& f, ContextoRelProc&) { f.cliente = "C1"; },
         {"F1", "F2", "F3", "F4", "F5"}},
        {"cliente igual de outro", [](FiltroRelProc& f, ContextoRelProc&) { f.cliente = "C2"; f.clienteContem = false; }, {"F2"}},
        {"confidencial sem P6", conf("A3", false), {"F1", "F3", "F4", "F5"}},
        {"confidencial com P6", conf("A3", true), {"F1", "F2", "F3", "F4", "F5"}},
        {"confidencial do assinante", conf("A1", false), {"F1", "F2", "F3", "F4", "F5"}},
        {"regra de registro", [](FiltroRelProc&, ContextoRelProc& c) {
             // The rule receives the folder code column as the query names it and returns a
             // condition with a bound value; here it removes F3.
             c.seguranca.regraRegistro = [](const QString& col) { return db::SqlCondition(col + " <> ?", {QStringLiteral("F3")}); };
         }, {"F1", "F2", "F4", "F5"}},
        {"sem movimentação no período", [](FiltroRelProc& f, ContextoRelProc&) {
             // F1 has a movement on 10 January, inside the period, so it drops out. The other four
             // have no movements at all and stay.
             f.usoData = UsoDataRelProc::SemMovimentacao;
             f.dataInicio = QDate(2024, 1, 1);
             f.dataFim = QDate(2024, 1, 31);
         }, {"F2", "F3", "F4", "F5"}},
        {"relacionadas: o principal uma vez", [](FiltroRelProc& f, ContextoRelProc&) {
             // F4 and F5 are both attached to F1, so the principal is reached twice, yet it must
             // appear once.
             f.listPastas = {"F4", "F5"};
             f.usaRelacionamento = true;
         }, {"F1", "F4", "F5"}},
        {"relacionadas de Faldor", [](FiltroRelProc& f, ContextoRelProc& c) {
             // F5 is not in the list; under this profile it comes in as another attachment of the
             // listed F1.
             f.listPastas = {"F1", "F4"};
             f.usaRelacionamento = true;
             c.perfil = "Faldor";
         }, {"F1", "F4", "F5"}},
    };
    for (const Caso& caso : casos) {
        FiltroRelProc f = modelo4();
        ContextoRelProc c;
        // Set before the adjustment runs, so that a case can replace it, as the Faldor one does.
        c.perfil = "Zeph";
        caso.ajusta(f, c);
        const RelatorioZephRelProc z = AbreZeph(db(), f, c);
        QStringList codigos;
        for (const PastaRelProc& p : z.pastas) codigos << p.codigo();
        EXPECT_EQ(ordenadas(codigos), caso.esperadas) << caso.nome;
    }
    // No working table is left behind.
    EXPECT_ANY_THROW(db().scalar("SELECT COUNT(*) FROM temprel_relproc"));
}

TEST_P(Modelo4RelProcTest, ZephDetalhesEPaginas)
{
    FiltroRelProc f = modelo4();
    f.movimentacoes = true;
    // With a limit of one, the February movement "segunda" must win over the January one,
    // "primeira".
    f.qtdMovimentos = 1;
    ContextoRelProc c;
    c.perfil = "Zeph";
    const RelatorioZephRelProc z = AbreZeph(db(), f, c);
    // An assertion that stops the test, since the next lines index into the list.
    ASSERT_EQ(z.pastas.size(), 5);
    // In client, account, other party and code order.
    EXPECT_EQ(z.pastas[0].codigo(), "F3"); // Alfa, account "Alfa", "Xavier"
    // F1 is looked up by code, so the checks don't depend on its position. Both pointers refer
    // into z.pastas and stay valid because z is const and lives to the end of the test.
    const PastaRelProc* f1 = nullptr;
    const PastaRelProc* f3 = &z.pastas[0];
    for (const PastaRelProc& p : z.pastas)
        if (p.codigo() == "F1") f1 = &p;
    ASSERT_TRUE(f1);
    EXPECT_EQ(f1->calc_processo, "0001");
    // F1's lawsuit has num_vara 2, but this text still reports the court division as not informed.
    // The Velden pages do print that number.
    EXPECT_EQ(f1->calc_localizacao, QString::fromUtf8("TJSP/Vara não informada - Santos"));
    EXPECT_EQ(f1->calc_clientedemanda, VerificaDemanda("Autor").cliente);
    EXPECT_TRUE(f3->calc_processo.isEmpty());
    // Without a lawsuit the process number stays empty, while the district gets a placeholder
    // text.
    EXPECT_EQ(f3->calc_comarca, QString::fromUtf8("Não informada"));
    EXPECT_EQ(z.objetos.value("F1").size(), 2);
    ASSERT_EQ(z.movimentos.value("F1").size(), 1);
    EXPECT_EQ(z.movimentos.value("F1")[0].texto("Descricao"), "segunda");
    // For Zeph a count of 0 means practically no limit, unlike Velden, where 0 still gives one
    // movement.
    EXPECT_EQ(LimiteMovimentosZeph(0), 100000);

    // The date is passed in, which keeps the "Atualizado até" line the same on any day the test
    // runs.
    const report::Document d = ppMovimentacao(z, ambiente(f, "Zeph"), QDate(2026, 1, 2))->prepare();
    const QStringList l = d.lines();
    EXPECT_TRUE(l.contains(QString::fromUtf8("Escritório Teste")));
    EXPECT_TRUE(l.contains("Atualizado até 02/01/2026"));
    // "Conta Cliente:" once: F1's account K1; F3's equals the name.
    EXPECT_EQ(l.filter("Conta Cliente:").size(), 1);
    EXPECT_TRUE(l.contains("Conta Cliente: K1"));
    EXPECT_TRUE(l.filter("segunda").size() == 1);
    EXPECT_TRUE(l.filter("primeira").isEmpty());
    // Without "Movimentações" no movement prints.
    f.movimentacoes = false;
    // Reuses z, which still holds F1's movement. Only the filter given to the pages has changed,
    // so this shows that the flag is applied when printing and not just when reading.
    const QStringList sem = ppMovimentacao(z, ambiente(f, "Zeph"), QDate(2026, 1, 2))->prepare().lines();
    EXPECT_TRUE(sem.filter("segunda").isEmpty());
}

TEST_P(Modelo4RelProcTest, VeldenBlocosRegrasEPaginas)
{
    struct Caso {
        const char* nome;
        std::function<void(FiltroRelProc&, ContextoRelProc&)> ajusta;
        QStringList esperadas; // one code per row, in order
    };
    // A folder gives one row per object, so F1 appears twice, and folders without objects still
    // give one row. Ordering by other party gives Xavier (F3), Yuri (F2), then the Zeca folders
    // F1, F4 and F5 in code order.
    const Caso casos[] = {
        {"duas linhas por dois objetos", [](FiltroRelProc&, ContextoRelProc&) {}, {"F1", "F1", "F2", "F3", "F4", "F5"}},
        {"confidencial de outro e regra de registro", [](FiltroRelProc&, ContextoRelProc& c) {
             // A3 is neither F2's lawyer nor among its signers, so F2 goes; the record rule then
             // takes out F3.
             c.seguranca.usaPastaConfidencial = true;
             c.seguranca.advogado = "A3";
             c.seguranca.regraRegistro = [](const QString& col) { return db::SqlCondition(col + " <> ?", {QStringLiteral("F3")}); };
         }, {"F1", "F1", "F4", "F5"}},
        {"principais e apensos", [](FiltroRelProc& f, ContextoRelProc&) { f.usaRelacionamento = true; },
         {"F1", "F1", "F4", "F5", "F2", "F3"}},
        {"outra parte que comece com", [](FiltroRelProc& f, ContextoRelProc&) { f.outraParteComeca = "ava"; }, {}},
        {"ordem desconhecida", [](FiltroRelProc& f, ContextoRelProc&) { f.ordem = OrdemRelProc(42); },
         {"F1", "F1", "F2", "F3", "F4", "F5"}},
        {"ordem por outra parte", [](FiltroRelProc& f, ContextoRelProc&) { f.ordem = OrdemRelProc::OutraParte; },
         {"F3", "F2", "F1", "F1", "F4", "F5"}},
    };
    for (const Caso& caso : casos) {
        FiltroRelProc f = modelo4();
        ContextoRelProc c;
        c.perfil = "Velden";
        caso.ajusta(f, c);
        const RelatorioVeldenRelProc v = MontaRelatorioModelo4(db(), f, c);
        QStringList codigos;
        for (const LinhaRelProc& l : v.linhas) codigos << l.texto("CODIGO_COMP");
        // Compared unsorted, because here the row order is part of what is checked.
        EXPECT_EQ(codigos, caso.esperadas) << caso.nome;
        if (f.usaRelacionamento) {
            QStringList ordem;
            for (const LinhaRelProc& l : v.linhas) ordem << l.texto("OrdemRelacao");
            // "A" marks a principal or unattached folder and "B" an attached one, matching the
            // rows F1, F1, F4, F5, F2, F3.
            EXPECT_EQ(ordem, QStringList({"A", "A", "B", "B", "A", "A"}));
        }
    }
    FiltroRelProc f = modelo4();
    f.qtdMovimentos = 0;
    f.descricaoObjetos = true;
    ContextoRelProc c;
    c.perfil = "Velden";
    const RelatorioVeldenRelProc v = MontaRelatorioModelo4(db(), f, c);
    // A count of 0 prints the latest movement only.
    ASSERT_EQ(v.movimentos.value("F1").size(), 1);
    EXPECT_EQ(v.movimentos.value("F1")[0].texto("Descricao"), "segunda");
    // The movement row holds no instance; the text comes from its lawsuit's instance code 1.1.
    EXPECT_EQ(v.movimentos.value("F1")[0].texto("INSTANCIA"), "Primeira");
    // F1 fills rows 0 and 1 with its two objects, so row 2 is F2, the folder with the co-party.
    EXPECT_EQ(v.linhas[2].texto("Cliente_Calc"), "Litisconsorcio:Beta e outros");
    EXPECT_EQ(v.linhas[0].texto("Cliente_Calc"), "Alfa");
    // The trailing space belongs to the returned value, though the printed line checked below ends
    // without it.
    EXPECT_EQ(VaraVeldenRelProc(2, QVariant()), QString::fromUtf8("2ª "));
    EXPECT_EQ(AdvogadosVeldenRelProc("Ana", "Bruno"), "Ana ,  Bruno");

    const QStringList l = QckRepRelatorioProcessoModelo4(v, ambiente(f, "Velden"))->prepare().lines();
    EXPECT_TRUE(l.contains(QString::fromUtf8("Objeto: Danos morais")));
    EXPECT_TRUE(l.contains(QString::fromUtf8("Objeto: Horas extras")));
    EXPECT_TRUE(l.contains(QString::fromUtf8("Cliente: Litisconsorcio:Beta e outros")));
    EXPECT_TRUE(l.contains(QString::fromUtf8("Juizo/Local: Vara: 2ª")));
    // F3's zero cause value is hidden; F1's prints with its currency.
    EXPECT_TRUE(l.contains(QString::fromUtf8("Valor Atribuido à Causa: R$ 100,00")));
    // contains() matches a whole line, so this requires a line with the bare label and no amount.
    // filter() in the next check matches parts of lines.
    EXPECT_TRUE(l.contains(QString::fromUtf8("Valor Atribuido à Causa:")));
    EXPECT_FALSE(l.filter(QString::fromUtf8("Valor Atribuido à Causa: R$ 0,00")).size());
    // Two signing lawyers give one block each.
    db().exec("INSERT INTO Rirod_PASTAS_ADV (Codigo_Comp, Codigo) VALUES ('F3', 'A1'), ('F3', 'A2')");
    // Each comparison adds 0 or 1, counting F3's rows. The report is built again because v was
    // read before the signers were inserted.
    int f3 = 0;
    for (const LinhaRelProc& x : MontaRelatorioModelo4(db(), f, c).linhas) f3 += x.texto("CODIGO_COMP") == "F3";
    EXPECT_EQ(f3, 2);
}

TEST_P(Modelo4RelProcTest, OrvaneListaOsProcessosDoTarvon)
{
    // The base fixture does not create these tables; the last test relies on their absence. The
    // inserts below without a column list depend on the column order set up by this call.
    CriaTabelasTarvon(db(), engine() == Engine::PostgreSQL);
    // Three processes of the client key 1 (P2 of Bravo before Alfa's in
    // the table), one of key 2.
    db().exec("INSERT INTO VW_Tarvon_PessoasClientes VALUES (1, 10, 'Bravo', 'B'), (1, 11, 'Alfa', 'A'), (2, 10, 'Outro', 'O')");
    // P1 is the one process with CodSitProc 1, and P3 the one with CodSitPastaProc 1; the status
    // cases tell them apart by these. P9 has the same person code as P2 but client key 2, so it
    // must not appear.
    db().exec("INSERT INTO Tarvon_Processos (CodClienteBrelta, CodPessoaCliente, CodTipoPessoaCliente, CodSeqProc, NumProcUsuario, "
              "ValorInicialProc, ValorProvProc, DataInicioProc, CodSitPastaProc, CodSitProc) VALUES "
              "(1, 10, 1, 2, 'P2', 500, 100, '2024-05-01 00:00:00', 0, 0), (1, 11, 1, 1, 'P1', 50, 10, '2024-04-01 00:00:00', 0, 1), "
              "(1, 10, 1, 3, 'P3', 5, 1, '2024-06-01 00:00:00', 1, 0), (2, 10, 1, 9, 'P9', 5, 1, NULL, 0, 0)");
    db().exec("INSERT INTO Tarvon_ProcessosDistribuicoes VALUES (1, 10, 1, 2, 'I1', '0002', '2024-05-02 00:00:00', NULL, 'PR', 1, 'TR1', 'V1')");
    // P2's distribution is at TR1, which lies in SAN. TR2 in CAM has no process, so the CAM case
    // with an instance finds nothing.
    db().exec("INSERT INTO Tarvon_Tribunais VALUES (1, 'TR1', 'TJ', 'SAN'), (1, 'TR2', 'TR', 'CAM')");
    db().exec("INSERT INTO Tarvon_Comarcas VALUES (1, 'SAN', 'SP'), (1, 'CAM', 'SP')");
    db().exec("INSERT INTO Tarvon_ProcessosObjetos (CodClienteBrelta, CodPessoaCliente, CodTipoPessoaCliente, CodSeqProc, "
              "ValorInicialObj, ValorProvavelObj) VALUES (1, 10, 1, 2, 7, 3), (1, 10, 1, 2, 8, 2)");

    struct Caso {
        const char* nome;
        std::function<void(FiltroRelProc&, TextosTarvonRelProc&)> ajusta;
        QStringList esperados;
    };
    // A zero limit turns the value filter off entirely: with 0 and 100, P2 stays despite its 500.
    // With 10 and 100 only P1's 50 fits, as P2 has 500 and P3 has 5. The city counts only together
    // with an instance.
    const Caso casos[] = {
        {"sem filtro: a chave 1, agrupados por cliente", [](FiltroRelProc&, TextosTarvonRelProc&) {}, {"P1", "P2", "P3"}},
        {"um limite 0 não filtra", [](FiltroRelProc& f, TextosTarvonRelProc&) { f.valorCausa = {Currency(), Currency(100)}; },
         {"P1", "P2", "P3"}},
        {"os dois limites", [](FiltroRelProc& f, TextosTarvonRelProc&) { f.valorCausa = {Currency(10), Currency(100)}; }, {"P1"}},
        {"cidade sozinha não filtra", [](FiltroRelProc&, TextosTarvonRelProc& t) { t.comarca = "CAM"; }, {"P1", "P2", "P3"}},
        {"cidade com instância", [](FiltroRelProc& f, TextosTarvonRelProc& t) { t.comarca = "CAM"; f.instancia = "I1"; }, {}},
        {"cidade certa com instância", [](FiltroRelProc& f, TextosTarvonRelProc& t) { t.comarca = "SAN"; f.instancia = "I1"; }, {"P2"}},
        {"ND", [](FiltroRelProc& f, TextosTarvonRelProc&) { f.statusProcesso = "ND"; }, {"P1"}},
        {"Ativo", [](FiltroRelProc& f, TextosTarvonRelProc&) { f.statusProcesso = "Ativo"; }, {"P2", "P3"}},
        {"Status pela posição", [](FiltroRelProc& f, TextosTarvonRelProc&) { f.status = "Inativa"; }, {"P3"}},
    };
    for (const Caso& caso : casos) {
        FiltroRelProc f = modelo4();
        TextosTarvonRelProc t;
        caso.ajusta(f, t);
        const RelatorioOrvaneRelProc o = LeOrvaneRelProc(db(), f, ContextoRelProc{}, t);
        QStringList p;
        for (const LinhaRelProc& l : o.processos) p << l.texto("NumProcUsuario");
        // Order matters here too: Alfa's P1 comes before Bravo's P2 and P3, although P2 was
        // inserted first.
        EXPECT_EQ(p, caso.esperados) << caso.nome;
    }
    FiltroRelProc fracao = modelo4();
    // A limit with a fraction, such as 1.5, is rejected with an exception, while the whole amounts
    // above are accepted.
    fracao.valorCausa = {Currency::fromDouble(1.5), Currency(10)};
    EXPECT_THROW(LeOrvaneRelProc(db(), fracao, ContextoRelProc{}, {}), std::invalid_argument);

    const RelatorioOrvaneRelProc o = LeOrvaneRelProc(db(), modelo4(), ContextoRelProc{}, {});
    EXPECT_EQ(o.processos[0].texto("SituacaoProcesso"), "ND");
    EXPECT_EQ(o.processos[1].texto("DataInicioProc"), "2024-05-01");
    // The detail rows are grouped in maps under this key, built from the process row, so lookups
    // must use it and not the process number.
    const QString p2 = ChaveTarvonRelProc(o.processos[1]);
    EXPECT_EQ(o.distribuicoes.value(p2).size(), 1);
    EXPECT_EQ(o.objetos.value(p2).size(), 2);
    EXPECT_TRUE(o.movimentos.value(ChaveTarvonRelProc(o.processos[2])).isEmpty());
    const QStringList l = ppReport1(o, ambiente(modelo4(), "Orvane"), QDateTime(QDate(2026, 1, 2), QTime(9, 30)))->prepare().lines();
    // Three processes but two client headings: P2 and P3 share Bravo's.
    EXPECT_EQ(l.filter("Cliente: ").size(), 2);
    // The sums of P2's two objects: 7 + 8 = 15 and 3 + 2 = 5.
    EXPECT_TRUE(l.contains("Totais: 15,00 5,00"));
    EXPECT_GE(l.filter("Listagem de Pastas/Processos").size(), 1);
    // P3 without details prints empty sub-reports.
    EXPECT_EQ(l.filter(QString::fromUtf8("Distribuições")).size(), 3);
}

TEST_P(Modelo4RelProcTest, OrvaneSemAsTabelasDoTarvonFalha)
{
    // Missing tables must surface as an exception and not as an empty report.
    EXPECT_ANY_THROW(LeOrvaneRelProc(db(), modelo4(), ContextoRelProc{}, {}));
}

// TEST_P cases run only once instantiated, so this line is what makes the tests above execute for
// the database engines.
LAVRIX_INSTANTIATE_DB_TEST(Modelo4RelProcTest);

} // namespace
} // namespace lavrix::test
