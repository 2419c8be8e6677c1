// The folder search over a small firm: criteria and rules → the folders
// found, on both engines, through the folder record's own query.
#include "core/services/correcaomonetaria.h"
#include "folders/search/pesquisapastas.h"
#include "pastatest.h"
#include "platform/db/sqltext.h"

#include <functional>

namespace lavrix::test {
namespace {

using folders::ContextoPesquisa;
using folders::CriteriosPesquisa;

// Eight folders, F01 to F08, differ in client, sector, lawyer, status, amount and numbers so that
// each criterion picks a known few. The expected lists in the tests rest on these rows: a folder
// added or changed here can alter many of them.
class PesquisaTest : public PastaTest {
protected:
    void SetUp() override
    {
        PastaTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, TipoCF, Status, GrupoCli) VALUES "
                  "('ABC', 'Abcd', 'ABC Comércio', 'C', 'Ativo', 'G1'), "
                  "('XYZ', 'José Ávila', 'Ávila & Filhos', 'C', 'Ativo', NULL), "
                  "('ZZZ', 'Zeta', 'Zeta SA', 'C', 'Ativo', 'G1')");
        struct Pasta {
            const char *codigo, *cliente, *setor, *advogado, *status, *statusPrc, *outraParte, *descricao,
                *tribunal, *numPrc1;
            double valor;
            int confidencial;
        };
        // Some rows exist for one rule: F04 is confidential, F05 has a sector that Rirod_Setor
        // lacks, F06 will be linked to F01, and F07 and F02 hold "_" and "%" in their
        // descriptions. F08's amount is exactly 1000, the edge of the amount criteria.
        const Pasta pastas[] = {
            {"F01", "CLI", "01", "ADV1", "Ativa", "Ativo", "Robert Silva", "Ação trabalhista", "TJSP", "00012345620208260100", 500, 0},
            {"F02", "ABC", "01", "ADV2", "Inativa", "Encerrado", "Rupert Souza", "Cobrança 50% juros", "TRT2", "", 1500, 0},
            {"F03", "XYZ", "02", "ADV1", "Ativa", "Suspenso", "Rubin", "Inventário", "TJRJ", "", 2500.5, 0},
            {"F04", "CLI", "01", "ADV2", "Ativa", "Ativo", "Tymczak", "Sigilo", "TJSP", "", 0, 1},
            {"F05", "CLI", "XX", "ADV1", "Ativa", "Ativo", "Sem setor", "Órfã", "TJSP", "", 0, 0},
            {"F06", "ZZZ", "01", "ADV3", "Ativa", "ND", "Pfister", "Apenso de F01", "STJ", "", 0, 0},
            {"F07", "ZZZ", "02", "ADV3", "Ativa", "Ativo", "Honeyman", "a_b literal", "TJSP", "", 10, 0},
            {"F08", "ZZZ", "02", "ADV1", "Desaparecida", "Ativo", "Ashcraft", "Descrição comum", "TRT2", "", 1000, 0},
        };
        // The entry time is 15:30, so a criterion from 01/03/2024 to the same day finds these
        // folders only if it covers the day to its end.
        for (const Pasta& p : pastas)
            db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Setor, Advogado, Status, StatusPrc, "
                      "OutraParte, Descricao, Tribunal, NumPrc1, ValorCausa, pasta_confidencial, Dt_Cad) "
                      "VALUES (:cc, :cc, '1', :cli, :s, :a, :st, :sp, :op, :d, :t, :n, :v, :conf, :dt)",
                      {{"cc", p.codigo}, {"cli", p.cliente}, {"s", p.setor}, {"a", p.advogado}, {"st", p.status},
                       {"sp", p.statusPrc}, {"op", p.outraParte}, {"d", QString::fromUtf8(p.descricao)}, {"t", p.tribunal},
                       {"n", p.numPrc1}, {"v", p.valor}, {"conf", p.confidencial},
                       {"dt", QDateTime(QDate(2024, 3, 1), QTime(15, 30))}});
        // F07 belongs to ZZZ and has ABC as a further party, so a search for client ABC finds F02
        // by its client and F07 by this row.
        db().exec("INSERT INTO Rirod_Litis (Codigo_Comp, Cliente) VALUES ('F07', 'ABC')");
        // F01 is the principal and F06 its dependent; the linked mode has to find the pair from
        // either end.
        db().exec("INSERT INTO Rirod_ProcLink (Principal, Apenso) VALUES ('F01', 'F06')");
        // ADV9 signs in F03 and F04 but is the main lawyer of neither; for the confidential F04
        // this row is what lets ADV9 see it.
        db().exec("INSERT INTO Rirod_PASTAS_ADV (Codigo_Comp, Codigo) VALUES ('F03', 'ADV9'), ('F04', 'ADV9')");
        // F01 and F03 have a current instance, F08 a past one. The courts here are written "TJ.SP"
        // and "TJ.RJ", so the group "TJ." finds both, whereas the folders themselves say "TJSP"
        // and "TJRJ".
        db().exec("INSERT INTO Rirod_Distribuicao (Codigo_Comp, D_Atual, D_Tribunal, D_NumPrc, D_NumPrc_Sonumeros, D_UF) "
                  "VALUES ('F01', 1, 'TJ.SP', '0001234-56.2020', '0001234562020', 'SP'), "
                  "('F03', 1, 'TJ.RJ', '777', '777', 'RJ'), ('F08', 0, 'TRT2', '888', '888', 'SP')");
        db().exec("INSERT INTO Rirod_ObjetosMov (Codigo_Comp, Objeto) VALUES ('F02', 'DANO'), ('F03', 'HORA')");
        // "AUD" and "AUD.1" tell an exact code from a group: the criterion "AUD" finds F01, "AUD."
        // finds F03. Numbers 12 to 14 serve the search by movement number.
        db().exec("INSERT INTO Rirod_ProcMov (Ident, Codigo_Comp, Data, CodMov, Descricao) VALUES "
                  "(12, 'F01', :d1, 'AUD', 'Audiência'), (13, 'F02', :d2, 'SENT', 'Sentença'), "
                  "(14, 'F03', :d2, 'AUD.1', 'Audiência de conciliação')",
                  {{"d1", QDateTime(QDate(2024, 5, 10), QTime(9, 0))}, {"d2", QDateTime(QDate(2024, 6, 1), QTime(0, 0))}});
    }

    // The folders the search finds, in the order of the record.
    QStringList busca(CriteriosPesquisa c, const ContextoPesquisa& ctx = {})
    {
        // Each search gets a new record, which stays in pastas after the return, so a test can
        // still read the values of the row found.
        folders::Tpastas& p = registro();
        folders::PesquisaPastas pesquisa(p);
        const folders::ResultadoPesquisa r = pesquisa.executa(c, ctx);
        QStringList out;
        // Tells a search that was stopped from one that ran and found nothing, which returns an
        // empty list.
        if (!r.executada) return {QStringLiteral("<parou>")};
        for (p.first(); !p.eof(); p.next()) out << p.value("Codigo_Comp").toString();
        return out;
    }
    // A context holding only a profile rule. The rule is asked by key: nullopt means no rule for
    // that key, while an empty list is a rule that lets nothing through.
    static ContextoPesquisa regras(std::function<std::optional<QStringList>(const QString&)> f)
    {
        ContextoPesquisa ctx;
        ctx.regraPerfil = std::move(f);
        return ctx;
    }
};

TEST_P(PesquisaTest, CriteriosEncontramAsPastasEsperadas)
{
    struct Caso {
        const char* nome;
        std::function<void(CriteriosPesquisa&, ContextoPesquisa&)> prepara;
        QStringList esperado;
        // True where no condition is left and the search asks before bringing every folder.
        bool perguntaTudo = false;
    };
    // The confidential F04 belongs here, since confidentiality counts only when the context turns
    // it on.
    const QStringList todas{"F01", "F02", "F03", "F04", "F06", "F07", "F08"}; // F05 has no valid sector
    // Amounts: "1.000,00" is one thousand, and the default filter means greater than, so F08 with
    // exactly 1000 stays out while F02 (1500) and F03 (2500.5) are found. The between filter
    // includes both ends: 1000 to 1500 finds F08 and F02. Phonetic: Rupert and Robert share the
    // code R163, so F01 comes along with F02, but Rubin (R150) does not.
    const std::vector<Caso> casos = {
        {"pasta exata", [](auto& c, auto&) { c.pastaExata = "F03"; }, {"F03"}},
        {"cliente por nome, prefixo do código e litisconsorte",
         [](auto& c, auto&) { c.clienteContenha = "abc"; }, {"F02", "F07"}},
        {"cliente por nome acentuado", [](auto& c, auto&) { c.clienteContenha = "avila"; }, {"F03"}},
        {"lista de códigos de cliente", [](auto& c, auto&) { c.clienteIgual = "'ABC', XYZ"; }, {"F02", "F03", "F07"}},
        {"grupo econômico", [](auto& c, auto&) { c.grupoEconomico = "G1"; }, {"F02", "F06", "F07", "F08"}},
        {"status Todos", [](auto& c, auto&) { c.statusPasta = "Todos"; }, todas, true},
        {"status da pasta", [](auto& c, auto&) { c.statusPasta = "Inativa"; }, {"F02"}},
        {"não aplicável é ND", [](auto& c, auto&) { c.statusProcesso = "Não aplicável"; }, {"F06"}},
        {"descrição sem acento nem caixa", [](auto& c, auto&) { c.descricaoContenha = "ACAO"; }, {"F01"}},
        {"advogado assinante", [](auto& c, auto&) { c.advogadoAssinante = "ADV9"; }, {"F03", "F04"}},
        {"vários advogados", [](auto& c, auto&) { c.advogadosSelecionados = "ADV2,ADV3"; }, {"F02", "F04", "F06", "F07"}},
        {"pesquisa fonética", [](auto& c, auto&) { c.outraParteContenha = "Rupert"; c.pesquisaFonetica = true; },
         {"F01", "F02"}},
        {"valor maior que", [](auto& c, auto&) { c.valor1 = "1.000,00"; }, {"F02", "F03"}},
        {"valor entre", [](auto& c, auto&) { c.valor1 = "1000"; c.valor2 = "1500"; c.filtroValor = folders::FiltroValor::Entre; },
         {"F02", "F08"}},
        {"data de entrada", [](auto& c, auto&) { c.dataEntrada = {"01/03/2024", "01/03/2024"}; }, todas},
        {"data de entrada fora", [](auto& c, auto&) { c.dataEntrada = {"02/03/2024", "31/12/2024"}; }, {}},
        {"número do processo sem modelo de instâncias",
         [](auto& c, auto&) { c.numeroProcessoContenha = "1234562020"; }, {"F01"}},
        {"número de movimento 12a", [](auto& c, auto&) { c.movNumero = "12a"; }, {"F01"}},
        {"grupo de códigos de movimento", [](auto& c, auto&) { c.movCodigo = "AUD."; }, {"F03"}},
        {"código de movimento exato", [](auto& c, auto&) { c.movCodigo = "AUD"; }, {"F01"}},
        {"datas de movimento", [](auto& c, auto&) { c.usarDatas = true; c.movData = {"01/06/2024", "01/06/2024"}; },
         {"F02", "F03"}},
        {"tribunal de instância por grupo",
         [](auto& c, auto& x) { x.usaNovaDistribuicao = true; c.distTribunal = "TJ."; }, {"F01", "F03"}},
        {"vários tribunais filtram o da pasta",
         [](auto& c, auto& x) { x.usaNovaDistribuicao = true; c.tribunaisSelecionados = {"TRT2", ""}; }, {"F02", "F08"}},
        {"instância atual", [](auto& c, auto& x) { x.usaNovaDistribuicao = true; c.distUF = "SP"; c.distAtual = true; }, {"F01"}},
        {"número em instância", [](auto& c, auto& x) { x.usaNovaDistribuicao = true; c.numeroProcessoContenha = "88"; }, {"F08"}},
        {"regra de objetos sem critério",
         [](auto&, auto& x) { x.regraPerfil = [](const QString& k) -> std::optional<QStringList> {
                                   // Objects are HORA in F03 and DANO in F02. The rule alone
                                   // restricts the search and counts as a condition, so no
                                   // question is expected either.
                                   if (k == "objeto") return QStringList{"HORA"};
                                   return std::nullopt;
                               }; },
         {"F03"}},
        {"regra de movimentos sem critério",
         [](auto&, auto& x) { x.regraPerfil = [](const QString& k) -> std::optional<QStringList> {
                                   // The codes of the rule match exactly: SENT is in F02 and AUD.1
                                   // in F03, while F01 with plain AUD stays out.
                                   if (k == "cod_mov") return QStringList{"SENT", "AUD.1"};
                                   return std::nullopt;
                               }; },
         {"F02", "F03"}},
        {"regra de advogado vazia não mostra nada",
         [](auto&, auto& x) { x.regraPerfil = [](const QString& k) -> std::optional<QStringList> {
                                   // The empty list has to hide everything; taken for "no rule" it
                                   // would show every folder.
                                   if (k == "advogado") return QStringList{};
                                   return std::nullopt;
                               }; },
         {}},
        {"confidencial sem advogado", [](auto& c, auto& x) { x.usaPastaConfidencial = true; c.statusPasta = "Ativa"; },
         {"F01", "F03", "F06", "F07"}},
        {"confidencial do assinante",
         [](auto& c, auto& x) { x.usaPastaConfidencial = true; x.advogado = "ADV9"; c.statusPasta = "Ativa"; },
         {"F01", "F03", "F04", "F06", "F07"}},
        {"usuário vinculado com a caixa vazia", [](auto&, auto& x) { x.clienteVinculado = "XYZ"; }, {"F03"}},
        {"visitante sem código de advogado", [](auto&, auto& x) { x.visitante = true; }, {}},
        {"setor limitado", [](auto& c, auto& x) { x.setorFixo = "02"; c.setorCusto = "01"; }, {"F03", "F07", "F08"}},
        {"relacionamento: apenso traz o principal",
         [](auto& c, auto&) { c.relacionamento = true; c.pastaExata = "F06"; }, {"F01", "F06"}},
        {"relacionamento: principal traz o apenso",
         [](auto& c, auto&) { c.relacionamento = true; c.pastaExata = "F01"; }, {"F01", "F06"}},
        {"últimas inseridas somam-se aos critérios",
         [](auto& c, auto&) { c.statusPasta = "Inativa"; c.exibeUltimas = true; c.ultimasInseridas = "'F07', 'F08'"; },
         {"F02", "F07", "F08"}},
        {"últimas inseridas sem critério", [](auto& c, auto&) { c.exibeUltimas = true; c.ultimasInseridas = "'F07'"; },
         {"F07"}},
        {"formulário de nível", [](auto& c, auto& x) { x.registrosPastasNiveis = true; x.idForm = 2; c.pastaExata = "F01"; }, {}},
    };
    // With status Ativa the candidates are F01, F03, F04, F06 and F07. Once confidentiality is on,
    // F04 drops out unless the context's lawyer is ADV9, who signs in it. A fixed sector wins over
    // the typed one: 02 against 01 finds the folders of 02.
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Criteria and context start from their defaults in each case, so nothing set by one
        // reaches the next.
        CriteriosPesquisa c;
        ContextoPesquisa ctx;
        caso.prepara(c, ctx);
        // Queued before the search, which asks while it runs.
        if (caso.perguntaTudo) prompts.answer(ui::Answer::Yes);
        EXPECT_EQ(busca(c, ctx), caso.esperado);
        // Also catches a question or a message in a case that should run silently.
        EXPECT_EQ(prompts.records().size(), caso.perguntaTudo ? 1 : 0);
        // Starts the next case with a count of zero.
        prompts.clear();
    }
}

TEST_P(PesquisaTest, EntradaHostilCasaLiteralmenteOuNada)
{
    struct Caso {
        std::function<void(CriteriosPesquisa&)> prepara;
        QStringList esperado;
    };
    // A typed "%" or "_" has to stand for itself. As a wildcard "%" would match every description,
    // but only F02 ("50% juros") contains one; "a_b" is found in F07 alone, and no code begins
    // with "F0_". Quotes and statement text are just characters that match no folder.
    const std::vector<Caso> casos = {
        {[](auto& c) { c.descricaoContenha = "50%"; }, {"F02"}},
        {[](auto& c) { c.descricaoContenha = "a_b"; }, {"F07"}},
        {[](auto& c) { c.descricaoContenha = "%"; }, {"F02"}},
        {[](auto& c) { c.descricaoContenha = "' OR '1'='1"; }, {}},
        {[](auto& c) { c.pastaExata = "F01' OR '1'='1"; }, {}},
        {[](auto& c) { c.clienteIgual = "ABC') OR ('1'='1"; }, {}},
        {[](auto& c) { c.outraParteContenha = "O'Brien"; c.pesquisaFonetica = true; }, {}},
        {[](auto& c) { c.pastaComeceCom = "F0_"; }, {}},
        {[](auto& c) { c.movNumero = "1; DROP TABLE Rirod_Pastas"; }, {}},
    };
    for (const Caso& caso : casos) {
        CriteriosPesquisa c;
        caso.prepara(c);
        // On a failure the messages shown are printed too, as a question or a warning may explain
        // an unexpected list.
        EXPECT_EQ(busca(c), caso.esperado) << prompts.texts().join('|').toStdString();
    }
    // Letters pasted as the value of the cause leave that criterion out.
    CriteriosPesquisa c;
    // Not an amount, so the status alone decides and F02 is found.
    c.valor1 = "mil reais";
    c.statusPasta = "Inativa";
    EXPECT_EQ(busca(c), QStringList{"F02"});
    // All eight folders are still there after the statement text typed above.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Pastas"), 8);
}

TEST_P(PesquisaTest, NumerosDeProcessoPeloIndiceComOMesmoResultado)
{
    // Numbers written after the folders were: the index follows every write.
    db().exec("UPDATE Rirod_Pastas SET NumPrc1 = '0005555-12.2021.8.26.0100', NumPrc1_Sonumeros = '00055551220218260100' "
              "WHERE Codigo_Comp = 'F02'");
    // The numbers are spread over NumPrc1, NumPrc3 and NumPrc4, so a search of the first column
    // alone would miss F03 and F08.
    db().exec("UPDATE Rirod_Pastas SET NumPrc3 = 'PROC-ABC-9' WHERE Codigo_Comp = 'F03'");
    // Replaces F01's number: "99900" must find it now, and the old "00012345" must find nothing.
    db().exec("UPDATE Rirod_Pastas SET NumPrc1 = '9990000', NumPrc1_Sonumeros = '9990000' WHERE Codigo_Comp = 'F01'");
    db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Setor, NumPrc2) "
              "VALUES ('F09', 'F09', '1', 'CLI', '01', '5555-777')");
    // F09 was inserted just before; after this delete its "5555-777" must not turn up.
    db().exec("DELETE FROM Rirod_Pastas WHERE Codigo_Comp = 'F09'");
    db().exec("UPDATE Rirod_Pastas SET NumPrc4 = 'AIRR-100-20.2015.5.01.0000' WHERE Codigo_Comp = 'F08'");
    db().exec("INSERT INTO Rirod_Distribuicao (Codigo_Comp, D_Atual, D_Tribunal, D_NumPrc, D_NumPrc_Sonumeros, D_UF) "
              "VALUES ('F07', 1, 'TST', 'AIRR-7-2015', '72015', 'DF')");
    struct Caso {
        const char* texto;
        // Compares with the digits-only column: "555512" is part of "00055551220218260100" but not
        // of "0005555-12.2021.8.26.0100", where a dash parts the digits.
        bool somenteNumeros;
        // Takes the numbers of the instances into the search, so "airr-7" finds F07, whose own
        // folder row has no such number.
        bool instancias;
        QStringList esperado;
    };
    const Caso casos[] = {
        {"5555-12", false, false, {"F02"}},
        {"555512", false, false, {}},
        {"555512", true, false, {"F02"}},
        {"ABC-9", false, false, {"F03"}},
        {"abc-9", false, false, {"F03"}},    // without regard to case, as every text
        {"airr", false, false, {"F08"}},
        {"aírr-100", false, false, {"F08"}}, // nor to accents
        {"airr-7", false, true, {"F07"}},
        {"00012345", false, false, {}},      // F01's number before it changed
        {"99900", false, false, {"F01"}},
        {"5555-777", false, false, {}},      // a deleted folder
        {"12", false, false, {"F02"}},       // too short for the index
        {"5555-1_", false, false, {}},       // "_" is a character, not a wildcard
        {"\"5555", false, false, {}},
        {"234-56", false, true, {"F01"}},
        {"0001234562020", true, true, {"F01"}},
        {"234-5X", false, true, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        CriteriosPesquisa k;
        // Read as UTF-8, or the accent of "aírr-100" would arrive as other characters and the case
        // would test nothing.
        k.numeroProcessoContenha = QString::fromUtf8(c.texto);
        k.somenteNumeros = c.somenteNumeros;
        ContextoPesquisa ctx;
        ctx.usaNovaDistribuicao = c.instancias;
        EXPECT_EQ(busca(k, ctx), c.esperado);
    }
    // No case brings a question or a warning, the unmatched quote and the short text included.
    EXPECT_TRUE(prompts.records().isEmpty());
}

TEST_P(PesquisaTest, VaraDaInstanciaAtual)
{
    db().exec("INSERT INTO Rirod_TipoVara (Codigo, Descricao) VALUES ('CIV', 'Vara Cível')");
    db().exec("INSERT INTO Rirod_varas (Codigo, Descricao, Tipo, Vara) VALUES ('V2', 'Segunda Vara Cível', 'CIV', 2)");
    // F01's instance is the current one; it gets the court both as a code (V2) and as type and
    // number (CIV, 2), so either way of showing it has its data.
    db().exec("UPDATE Rirod_Distribuicao SET D_Vara = 'V2', cod_vara = 'CIV', num_vara = 2 WHERE Codigo_Comp = 'F01'");
    struct Caso {
        // With 0 the text is the description of court V2; with 1 it is built from the number and
        // the type's description, 2 and "Vara Cível" giving "2ª Vara Cível".
        int separada;
        const char* esperado;
    };
    for (const Caso& c : {Caso{0, "Segunda Vara Cível"}, Caso{1, "2ª Vara Cível"}}) {
        SCOPED_TRACE(c.separada);
        // Set before the search, since busca opens a new record that then works under the setting.
        ajuste("vara_separada", c.separada);
        CriteriosPesquisa k;
        k.pastaExata = "F01";
        ASSERT_EQ(busca(k), QStringList{"F01"});
        // One folder was found, so the record still stands on it after busca has walked through
        // the rows.
        EXPECT_EQ(pastas->value("Varas_Ext").toString(), QString::fromUtf8(c.esperado));
        // F02 has no instance and must show an empty court, not the one of the folder read before.
        k.pastaExata = "F02";
        ASSERT_EQ(busca(k), QStringList{"F02"});
        EXPECT_EQ(pastas->value("Varas_Ext").toString(), "");
    }
}

TEST_P(PesquisaTest, RegrasValemMesmoQuandoOsCriteriosCaem)
{
    // An impossible movement date: told, the typed movement criteria are
    // dropped, the movement-code rule stays.
    CriteriosPesquisa c;
    c.usarDatas = true;
    c.movData = {"31/02/2024", "01/03/2024"};
    // Typed SENT alone would find F02 and the rule's AUD finds F01, so the result F01 shows that
    // the typed code was dropped and the rule kept.
    c.movCodigo = "SENT";
    ContextoPesquisa ctx = regras([](const QString& k) -> std::optional<QStringList> {
        if (k == "cod_mov") return QStringList{"AUD"};
        return std::nullopt;
    });
    prompts.answer(ui::Answer::Yes);
    EXPECT_EQ(busca(c, ctx), QStringList{"F01"});
    EXPECT_TRUE(prompts.texts().contains("Verifique as datas das movimentações."));
    prompts.clear();

    // Last inserted folders never show what record security hides.
    CriteriosPesquisa u;
    // The status gives F02, and the last inserted folders add F07 and F08. Security applies to the
    // whole union, so F08 is removed although it was named outright.
    u.statusPasta = "Inativa";
    u.exibeUltimas = true;
    u.ultimasInseridas = "'F07', 'F08'";
    ContextoPesquisa seg;
    seg.seguranca = [] { return db::SqlCondition("P.Codigo_Comp <> ?", {"F08"}); };
    EXPECT_EQ(busca(u, seg), (QStringList{"F02", "F07"}));

    // A typed client code outside the client-profile rule finds nothing.
    CriteriosPesquisa k;
    k.clienteIgual = "ABC";
    ContextoPesquisa cli;
    // The flag beside the list says how to read it: false means only these clients, true means all
    // but these.
    cli.regraCliente = [] { return std::optional<QPair<QStringList, bool>>({QStringList{"XYZ"}, false}); };
    EXPECT_EQ(busca(k, cli), QStringList{});
    EXPECT_TRUE(prompts.texts().contains("O cliente definido na pesquisa não está na sua regra de perfil !"));
    prompts.clear();
    // A name fragment is not checked as a code: the rule restricts the column.
    CriteriosPesquisa n;
    // The letter "a" is in several client names; with the rule allowing only XYZ, just F03 is
    // left.
    n.clienteContenha = "a";
    EXPECT_EQ(busca(n, cli), QStringList{"F03"});
    // A refused-list rule.
    cli.regraCliente = [] { return std::optional<QPair<QStringList, bool>>({QStringList{"ZZZ", "CLI"}, true}); };
    prompts.answer(ui::Answer::Yes);
    // Without ZZZ and CLI, the clients left are ABC with F02 and XYZ with F03.
    EXPECT_EQ(busca(CriteriosPesquisa(), cli), (QStringList{"F02", "F03"}));
}

TEST_P(PesquisaTest, PastasAchadasTrazemORegistroInteiroQuandoUsadas)
{
    CriteriosPesquisa c;
    c.clienteIgual = QStringLiteral("ZZZ");
    // The search runs directly on this record and not through busca, so that no row is visited
    // before the other user's change.
    folders::Tpastas& p = registro();
    folders::PesquisaPastas pesquisa(p);
    // F06, F07 and F08, at the indexes 0, 1 and 2 used below.
    ASSERT_EQ(pesquisa.executa(c, {}).registros, 3);
    // A folder's whole record is read when it is first used: another
    // user's change made after the search shows in it.
    db().exec("UPDATE Rirod_Pastas SET Obs = 'nota de outro usuário' WHERE Codigo_Comp = 'F08'");
    // The list's columns, then the other columns of any row in any order.
    EXPECT_EQ(p.valueAt(1, "Codigo_Comp").toString(), "F07");
    EXPECT_EQ(p.valueAt(1, "Cliente_Calc").toString(), "Zeta SA");
    // Compared as Currency, so the type in which an engine returns the amount does not matter.
    EXPECT_EQ(Currency::fromVariant(p.valueAt(1, "ValorCausa")), *Currency::parse(u"10"));
    EXPECT_EQ(p.valueAt(0, "Setor_ext").toString(), "Trabalhista");
    // Outside the linked mode CodigoM is the folder's own code, even for a dependent such as F06;
    // linked, it would be F01.
    EXPECT_EQ(p.valueAt(0, "CodigoM").toString(), "F06");
    EXPECT_EQ(p.valueAt(0, "Dt_Cad").toDateTime(), QDateTime(QDate(2024, 3, 1), QTime(15, 30)));
    // Edited before it was ever read whole: its old values are the stored ones.
    p.last();
    // F08 was not used before this, so editing has to read the whole row first; otherwise the old
    // values would lack the note written after the search.
    p.edit();
    EXPECT_EQ(p.fieldByName("Obs").oldValue().toString(), "nota de outro usuário");
    EXPECT_EQ(p.value("Tribunal").toString(), "TRT2");
    EXPECT_EQ(p.value("OutraParte").toString(), "Ashcraft");
    // Leaves the edit without storing anything.
    p.cancel();
}

TEST_P(PesquisaTest, PerguntaAntesDeTrazerTudo)
{
    // No criterion: the question; No finds nothing and runs.
    prompts.answer(ui::Answer::No);
    // An empty list and not "<parou>": answering No still runs the search, only with no rows to
    // find.
    EXPECT_EQ(busca(CriteriosPesquisa()), QStringList{});
    EXPECT_EQ(prompts.texts(),
              QStringList{"Você optou por ver todos os processos. Esta operação pode ser demorada. Confirma?"});
    prompts.clear();
    // A profile rule is a condition: no question.
    EXPECT_EQ(busca(CriteriosPesquisa(), regras([](const QString& k) -> std::optional<QStringList> {
                        // Only F06 is in the STJ, and this rule is the sole condition of the
                        // search.
                        if (k == "tribunal") return QStringList{"STJ"};
                        return std::nullopt;
                    })),
              QStringList{"F06"});
    EXPECT_TRUE(prompts.records().isEmpty());

    // An impossible date of a pair stops the search: nothing runs.
    CriteriosPesquisa c;
    // 30 February does not exist. Unlike a wrong movement date, which only drops the movement
    // criteria, a wrong date here stops the whole search, so the marker comes back.
    c.dataFechamento = {"30/02/2024", "01/03/2024"};
    EXPECT_EQ(busca(c), QStringList{"<parou>"});
    EXPECT_EQ(prompts.records().size(), 1);
}

TEST_P(PesquisaTest, MerrowProcuraSoLetrasEDigitosEPosicionaNaPastaGravada)
{
    instalacao("Merrow");
    CriteriosPesquisa c;
    c.numeroProcessoContenha = "0001234-56.2020";
    ContextoPesquisa ctx;
    // The context carries the installation for the search, besides the one set in the data module.
    ctx.instalacao = "Merrow";
    folders::Tpastas& p = registro();
    folders::PesquisaPastas pesquisa(p);
    // The criteria go in by reference and are rewritten: c comes back without dash and dot, as
    // checked below. The digits 0001234562020 are part of F01's stored number
    // 00012345620208260100, which gives the one record.
    const folders::ResultadoPesquisa r = pesquisa.executa(c, ctx);
    EXPECT_EQ(r.registros, 1);
    EXPECT_EQ(c.numeroProcessoContenha, "0001234562020");

    // Repositioned on the saved folder; the flags follow the current row.
    CriteriosPesquisa z;
    z.clienteIgual = "ZZZ";
    // The third argument is the folder to return to; F06, F07 and F08 are found, and without it
    // the record would not be expected on the last of them.
    pesquisa.executa(z, {}, "F08");
    EXPECT_EQ(p.value("Codigo_Comp").toString(), "F08");
    // The state must be that of F08, the row moved to, not that of the row the search opened on.
    EXPECT_TRUE(p.estado.pastaBloqueada);
    EXPECT_TRUE(pesquisa.pesquisaAberta());

    // Linked mode: the dependent carries its principal's code.
    CriteriosPesquisa l;
    l.relacionamento = true;
    l.pastaExata = "F06";
    pesquisa.executa(l, {});
    // The linked search brings F01 along with F06, so the dependent's row has to be looked up
    // first.
    ASSERT_TRUE(p.locate("Codigo_Comp", "F06"));
    EXPECT_EQ(p.value("CodigoM").toString(), "F01");
}

TEST_P(PesquisaTest, SoundexIgualNosDoisMotores)
{
    // Neighbouring letters of one code count once, even with an "h" between them: in Ashcraft s
    // and c give a single 2, then r 6 and f 1, hence A261. The first letter takes part as well, so
    // the f of Pfister is dropped. Accents are removed first (Ávila: v 1, l 4, filled up to A140),
    // leading blanks are skipped, and three digits end the code, whatever follows.
    const std::pair<const char*, const char*> vetores[] = {
        {"Robert", "R163"},   {"Rupert", "R163"},  {"Rubin", "R150"},         {"Tymczak", "T522"},
        {"Pfister", "P236"},  {"Honeyman", "H555"}, {"Ashcraft", "A261"},      {"Ávila", "A140"},
        {"Émerson Souza", "E562"}, {"  lee", "L000"}, {"Conceição", "C522"},
        {"Abcdefghijklmnopqrstuvwxyzabcdef Robert", "A123"},
    };
    for (const auto& [nome, codigo] : vetores) {
        SCOPED_TRACE(nome);
        EXPECT_EQ(db::soundex(QString::fromUtf8(nome)), QString::fromLatin1(codigo));
        // The same text goes through the SQL function of each engine, which has to agree with the
        // C++ one or the two would find different folders.
        EXPECT_EQ(scalar("SELECT Soundex(:t)", {{"t", QString::fromUtf8(nome)}}).toString(), QString::fromLatin1(codigo));
    }
    // Null and not a code of zeros, so such names do not all sound alike. "123 Robert" has
    // letters, but the text does not begin with one.
    for (const char* semLetra : {"", "123 Robert", "  "}) {
        EXPECT_TRUE(db::soundex(QString::fromUtf8(semLetra)).isNull());
        EXPECT_TRUE(scalar("SELECT Soundex(:t)", {{"t", QString::fromUtf8(semLetra)}}).isNull());
    }
}

} // namespace
// GoogleTest combines tests and engines when the program starts, so the tests of this fixture
// defined further down run on both engines too.
LAVRIX_INSTANTIATE_DB_TEST(PesquisaTest);
} // namespace lavrix::test
namespace lavrix::test {
namespace {

// A monetary correction that tells up to which day it was asked.
class CorrecaoFalsa : public core::CorrecaoMonetaria {
public:
    // Stays invalid until the correction is called, so it also tells whether a call took place.
    QDate ate;
    Currency CorrigeValorMoeda(const QDate&, const QDate& a, const QString&, Currency valor) override
    {
        ate = a;
        // Doubling makes a corrected amount easy to tell from the stored one: 2500.5 becomes 5001.
        return valor + valor;
    }
};

TEST_P(PesquisaTest, ValorCorrigidoAteOUltimoIndice)
{
    // The test keeps its own pointer beside the installed one, to read the day after each search.
    auto correcao = std::make_shared<CorrecaoFalsa>();
    core::installService<core::CorrecaoMonetaria>(correcao);
    // Without a WHERE: all folders get the index, the reference date and the exit date of 30
    // September.
    db().exec("UPDATE Rirod_Pastas SET Moeda_Correcao = 'IGPM', Dt_RefValor = :d, Dt_Saida = :s",
              {{"d", QDateTime(QDate(2024, 1, 1), QTime(0, 0))}, {"s", QDateTime(QDate(2024, 9, 30), QTime(0, 0))}});
    // Period 3 is the one under which the linked mode corrects up to the folder's exit date.
    db().exec("INSERT INTO Rirod_Moeda (Codigo, Simbolo, Periodo_correcao) VALUES (7, 'IGPM', 3)");
    // Opens F03 (2500.5) in a new record each time, so that the setting and the index values are
    // taken as they stand at that moment.
    auto corrigido = [&](bool relacionamento) {
        CriteriosPesquisa c;
        c.pastaExata = "F03";
        c.relacionamento = relacionamento;
        folders::Tpastas& p = registro();
        folders::PesquisaPastas(p).executa(c, {});
        return p.value("ValorCausaCorrigido");
    };
    // Without CorrecaoAutomatica: up to today.
    EXPECT_EQ(Currency::fromVariant(corrigido(false)), Currency::fromDouble(5001));
    EXPECT_EQ(correcao->ate, QDate::currentDate());
    // With it and no value of the index: the amount itself.
    parametro("CorrecaoAutomatica", true);
    // Cleared so that the invalid date checked below proves the correction was not called at all.
    correcao->ate = {};
    EXPECT_EQ(Currency::fromVariant(corrigido(false)), Currency::fromDouble(2500.5));
    EXPECT_FALSE(correcao->ate.isValid());
    // Up to the index's latest value; linked mode with period 3: the exit date.
    db().exec("INSERT INTO Rirod_ValorMoeda (Data, CodigoM, Valor) VALUES (:a, 'IGPM', 1), (:b, 'IGPM', 1.1)",
              {{"a", QDateTime(QDate(2024, 1, 1), QTime(0, 0))}, {"b", QDateTime(QDate(2024, 6, 1), QTime(0, 0))}});
    corrigido(false);
    // The later of the two index dates, although today and the exit date lie after it.
    EXPECT_EQ(correcao->ate, QDate(2024, 6, 1));
    corrigido(true);
    // The exit date wins here, even though it is later than the last index value.
    EXPECT_EQ(correcao->ate, QDate(2024, 9, 30));
    // reinicia() does not cover this service, so the test removes it itself; left installed, it
    // would replace the correction by index values that the next test is about.
    core::installService<core::CorrecaoMonetaria>(nullptr);
}

// Without an installed correction the program corrects by the index values
// of the database (the corrected cause value was blank before).
TEST_P(PesquisaTest, ValorCorrigidoPelosIndicesDoBanco)
{
    db().exec("UPDATE Rirod_Pastas SET Moeda_Correcao = 'IPCA', Dt_RefValor = :d, ValorCausa = 1000",
              {{"d", QDateTime(QDate(2024, 1, 10), QTime(0, 0))}});
    // The amount grows by the ratio of the index values: 1000 × 1012.5 / 1000 = 1012.5. The value
    // of 1 January serves the reference date of 10 January, and that of 1 February is the latest.
    db().exec("INSERT INTO Rirod_ValorMoeda (Data, CodigoM, Valor, Sistema) VALUES (:d1, 'IPCA', 1000, 0), "
              "(:d2, 'IPCA', 1012.5, 0)",
              {{"d1", QDateTime(QDate(2024, 1, 1), QTime(0, 0))}, {"d2", QDateTime(QDate(2024, 2, 1), QTime(0, 0))}});
    CriteriosPesquisa c;
    c.pastaExata = "F03";
    folders::Tpastas& p = registro();
    folders::PesquisaPastas(p).executa(c, {});
    EXPECT_EQ(Currency::fromVariant(p.value("ValorCausaCorrigido")), Currency::fromDouble(1012.5));
}

} // namespace
} // namespace lavrix::test
