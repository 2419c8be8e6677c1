// What a new expense receives and how its fields react, as tables of cases;
// the identifier-account reads on both engines.
#include "core/routines/contasidentificadoras.h"
#include "expenses/data/pastadebite.h"
#include "expenses/rules/novodebite.h"
#include "support/dbtest.h"

#include <gtest/gtest.h>

#include <functional>

using namespace lavrix;
using namespace lavrix::expenses;

namespace {

// A fixed clock handed in through the context, so dates and history lines can be compared exactly.
// The 5 minutes and 7 seconds also show the zero padding, 14:05:07.
const QDateTime agoraNovoDebite(QDate(2026, 3, 9), QTime(14, 5, 7));
// Lines are separated by a bare carriage return, with no line feed, and the blanks after "Proc.:"
// keep room for the process number. Comparisons are exact, so each blank counts.
const QString modeloPadrao = QStringLiteral("Outra Parte:\rProc.:                               Vara/Comarca:\rTarefa:");

// The user's lawyer A1 has both sector S1 and unit SP, while A2 lacks a sector and A3 a unit. The
// memory of a previous expense is left empty, so as it stands this context describes the first
// expense.
ContextoNovoDebite contextoPadrao()
{
    ContextoNovoDebite c;
    c.login = "ANA";
    c.advogadoUsuario = "A1";
    c.unidadeUsuario = "SP";
    c.advogados = {{"A1", "S1", "SP"}, {"A2", "", "RJ"}, {"A3", "S3", ""}};
    c.agora = agoraNovoDebite;
    return c;
}

// With nothing remembered, the date is today's and the lawyer is the user's own, whose entry in
// the list supplies the sector. The client stays empty.
TEST(NovoDebite, PrimeiroDebiteDoPadraoTomaAdvogadoSetorModeloEHistorico)
{
    const RegistroNovoDebite r = PreparaNovoDebite(contextoPadrao());
    EXPECT_EQ(r.debPago, "N");
    EXPECT_EQ(r.quantidade, Currency(1));
    EXPECT_EQ(r.advogado, "A1");
    EXPECT_EQ(r.setor, "S1");
    EXPECT_EQ(r.unidade, "SP");
    EXPECT_EQ(r.data, QDate(2026, 3, 9));
    EXPECT_EQ(r.tipo, "D");
    EXPECT_EQ(r.obs, modeloPadrao);
    EXPECT_EQ(r.hist, "Debite inserido em 09/03/2026 14:05:07 por ANA");
    EXPECT_EQ(r.usuario, "ANA");
    // The context names no city here, and -1 stands for that.
    EXPECT_EQ(r.cidade, -1);
    EXPECT_TRUE(r.cliente.isEmpty());
}

// Each case changes a fresh default context and checks only the fields it is about, so a field
// missing from a case is simply not covered by it.
TEST(NovoDebite, CasosPorInstalacaoEParametros)
{
    // In order: date, lawyer, client, expense type and description of the previous expense. The
    // cases that capture it by reference run while it is still in scope.
    const MemoriaUltimoDebite anterior{QDate(2026, 3, 2), "A3", "C7", "1.02", "texto anterior"};
    struct Caso {
        const char* nome;
        std::function<void(ContextoNovoDebite&)> ajusta;
        std::function<void(const RegistroNovoDebite&)> confere;
    };
    // The remembered client decides whether the memory counts: without it, date and lawyer return
    // to today and A1. The simplified form also goes back to A1 with no client, whereas searching
    // the account first drops the client but keeps A3. A lawyer outside the list leaves the user's
    // unit and no sector. The folder-sector option leaves the sector empty, but QuillonSP still
    // takes S1 with it on, and Orvane has the fixed 01.11.
    const Caso casos[] = {
        {"segundo debite", [&](ContextoNovoDebite& c) { c.memoria = anterior; },
         [](const RegistroNovoDebite& r) {
             EXPECT_EQ(r.data, QDate(2026, 3, 2));
             EXPECT_EQ(r.advogado, "A3");
             EXPECT_EQ(r.cliente, "C7");
             EXPECT_EQ(r.tipoDeb, "1.02");
             // The description is not carried over: it starts again from the template. The Lumor
             // case below is the one that repeats the previous text.
             EXPECT_EQ(r.obs, modeloPadrao);
         }},
        {"segundo debite Lumor", [&](ContextoNovoDebite& c) { c.memoria = anterior; c.instalacao = "Lumor"; c.levarIdentCliParaDebite = true; },
         [](const RegistroNovoDebite& r) { EXPECT_EQ(r.obs, "texto anterior"); }},
        {"memoria sem cliente", [&](ContextoNovoDebite& c) { c.memoria = anterior; c.memoria.cliente.clear(); },
         [](const RegistroNovoDebite& r) { EXPECT_EQ(r.advogado, "A1"); EXPECT_EQ(r.data, QDate(2026, 3, 9)); }},
        {"ficha simplificada", [&](ContextoNovoDebite& c) { c.memoria = anterior; c.fichaTempoSimplificada = true; },
         [](const RegistroNovoDebite& r) { EXPECT_TRUE(r.cliente.isEmpty()); EXPECT_EQ(r.advogado, "A1"); }},
        {"conta antes do cliente", [&](ContextoNovoDebite& c) { c.memoria = anterior; c.pesquisarCtaIdentAntesCliente = true; },
         [](const RegistroNovoDebite& r) { EXPECT_TRUE(r.cliente.isEmpty()); EXPECT_EQ(r.advogado, "A3"); }},
        {"todas as unidades", [](ContextoNovoDebite& c) { c.todasUnidades = true; c.advogadoUsuario = "A3"; },
         [](const RegistroNovoDebite& r) { EXPECT_TRUE(r.unidade.isEmpty()); EXPECT_EQ(r.setor, "S3"); }},
        {"advogado fora da lista", [](ContextoNovoDebite& c) { c.advogadoUsuario = "A9"; },
         [](const RegistroNovoDebite& r) { EXPECT_EQ(r.unidade, "SP"); EXPECT_TRUE(r.setor.isEmpty()); }},
        {"setor da pasta", [](ContextoNovoDebite& c) { c.utilizaSetorPastaNoDebite = true; },
         [](const RegistroNovoDebite& r) { EXPECT_TRUE(r.setor.isEmpty()); }},
        {"Orvane", [](ContextoNovoDebite& c) { c.instalacao = "Orvane"; },
         [](const RegistroNovoDebite& r) { EXPECT_EQ(r.setor, "01.11"); }},
        {"Quillon", [](ContextoNovoDebite& c) { c.instalacao = "QuillonSP"; c.utilizaSetorPastaNoDebite = true; },
         [](const RegistroNovoDebite& r) { EXPECT_EQ(r.advogado, "A1"); EXPECT_EQ(r.setor, "S1"); }},
        {"Zorvic com identificador", [](ContextoNovoDebite& c) { c.instalacao = "Zorvic"; c.levarIdentCliParaDebite = true; },
         [](const RegistroNovoDebite& r) {
             // This installation opens with "Descrição:" where the default has "Outra Parte:", and
             // the identifier option adds a last line for the client's identifier.
             EXPECT_EQ(r.obs, "Descrição:\rProc.:                               Vara/Comarca:\rTarefa:\rIdentificador do Cliente:");
         }},
        {"estado e cidade da pasta", [](ContextoNovoDebite& c) { c.uf = "MG"; c.cidade = 31; },
         [](const RegistroNovoDebite& r) { EXPECT_EQ(r.uf, "MG"); EXPECT_EQ(r.cidade, 31); }},
        {"integracao", [&](ContextoNovoDebite& c) { c.layoutIntegracao = true; c.memoria = anterior; },
         [](const RegistroNovoDebite& r) {
             // For the integration layout the memory is ignored although it is filled: lawyer,
             // description and history stay empty, and two flags are returned instead.
             EXPECT_TRUE(r.valoresAdvZerados);
             EXPECT_TRUE(r.primeirasOpcoes);
             EXPECT_TRUE(r.advogado.isEmpty());
             EXPECT_TRUE(r.obs.isEmpty());
             EXPECT_TRUE(r.hist.isEmpty());
         }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Built anew for each case so that no change carries over to the next one.
        ContextoNovoDebite c = contextoPadrao();
        caso.ajusta(c);
        caso.confere(PreparaNovoDebite(c));
    }
}

// All three process numbers are filled and the third is longer than 30 characters, so one folder
// covers both the choice of number and its cut.
PastaDebite pastaDeTresProcessos()
{
    PastaDebite p;
    p.codigo = "P1";
    p.numPrc1 = "0001";
    p.numPrc2 = "0002";
    p.numPrc3 = "0003-45.2025.8.26.0100-EXTRA-LONGO";
    p.outraParte = "Banco X";
    p.comarca = "Santos";
    p.tribunal = "TJSP";
    p.vara = "2ª Cível";
    p.descricao = "Cobrança";
    p.prConta = "K1";
    p.cliente = "C1";
    p.setor = "SP1";
    p.refCliente = "REF-9";
    p.uf = "SP";
    p.idCidade = 12;
    return p;
}

TEST(NovoDebite, TextoDaPastaComTresProcessosEIdentificador)
{
    const PastaDebite p = pastaDeTresProcessos();
    // The third number wins over the second and first, and is cut to 30 characters, ending in
    // "EXTRA-L". A shorter number is padded with blanks instead, so the text after it keeps its
    // column.
    EXPECT_EQ(ProcessoPastaDebite(p), "0003-45.2025.8.26.0100-EXTRA-L");
    EXPECT_EQ(TextoPastaDebite(p, "", true),
              "Outra Parte: Banco X\rProc.: 0003-45.2025.8.26.0100-EXTRA-L Comarca/Tribunal/Vara: Santos/TJSP/2ª Cível\r"
              "Conta :K1\rIdentificador do Cliente: REF-9");
    PastaDebite curta = p;
    // A number made of blanks counts as missing, so the choice falls back to the second, 0002.
    curta.numPrc3 = " ";
    // Without an account the whole "Conta :" line disappears instead of printing an empty label.
    curta.prConta.clear();
    EXPECT_EQ(TextoPastaDebite(curta, "Zorvic", false),
              "Descrição: Cobrança\rProc.: 0002                           Vara/Comarca: TJSP/Santos\r");
}

TEST(NovoDebite, PreenchimentoDaPastaPorInstalacaoESetor)
{
    const PastaDebite p = pastaDeTresProcessos();
    struct Caso {
        const char* instalacao;
        bool setorPasta;
        bool advSemSetor;
        // Sector of the lawyer to be credited; no value means that none was supplied.
        std::optional<QString> setorAdv;
        // No value means the folder suggests no sector, which is not the same as suggesting an
        // empty one.
        std::optional<QString> setor;
        bool mantemObs;
    };
    // The folder's SP1 is used when the parameter asks for it or when the current lawyer has no
    // sector; with neither, no sector is returned. QuillonBH returns the credited lawyer's Q1 even
    // with both conditions on. Lumor takes the sector but keeps the description already typed.
    const Caso casos[] = {
        {"", false, false, {}, {}, false},
        {"", true, false, {}, QString("SP1"), false},
        {"", false, true, {}, QString("SP1"), false},
        {"QuillonBH", true, true, QString("Q1"), QString("Q1"), false},
        {"Lumor", true, false, {}, QString("SP1"), true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.instalacao);
        EntradaPreenchePasta e;
        e.instalacao = c.instalacao;
        e.inserindo = true;
        e.utilizaSetorPastaNoDebite = c.setorPasta;
        e.advogadoAtualSemSetor = c.advSemSetor;
        e.setorAdvogadoCreditar = c.setorAdv;
        e.obsAtual = "digitado";
        const PreenchimentoPasta r = PreencheDebiteDaPasta(p, e);
        EXPECT_EQ(r.setor, c.setor);
        EXPECT_EQ(r.obs == "digitado", c.mantemObs);
        EXPECT_EQ(r.prConta, "K1");
        EXPECT_EQ(r.cliente, "C1");
        EXPECT_EQ(r.uf, QString("SP"));
        EXPECT_EQ(r.cidade, 12);
    }
    // An empty state and a city id of 0 mean the folder has no location, and both come back as no
    // value instead of as blank or zero.
    PastaDebite semLocal = p;
    semLocal.uf.clear();
    semLocal.idCidade = 0;
    const PreenchimentoPasta r = PreencheDebiteDaPasta(semLocal, {});
    EXPECT_FALSE(r.uf);
    EXPECT_FALSE(r.cidade);
    EXPECT_FALSE(r.setor); // not inserting
}

// The two functions number the languages differently. For a client abroad, 0 is English and 1
// Spanish; for the invoice language, 1 is English, 2 Spanish and 0 asks for nothing. Passing one
// function's code to the other picks the wrong text.
TEST(NovoDebite, AvisosDoCliente)
{
    const QString exteriorIngles = "***  Cliente no exterior, Favor preencher a descrição em Inglês  ***";
    const QString exteriorEspanhol = "***  Cliente no exterior, Favor preencher a descrição em Espanhol  ***";
    EXPECT_EQ(AvisoClienteExteriorDebite(true, 0), exteriorIngles);
    EXPECT_EQ(AvisoClienteExteriorDebite(true, 1), exteriorEspanhol);
    EXPECT_TRUE(AvisoClienteExteriorDebite(false, 1).isEmpty());
    struct Caso {
        QString atual;
        int idioma;
        QString esperado;
    };
    // A notice that already asks for the right language is kept, with its mention of the client
    // abroad. One in the other language gives way to the shorter text, and language 0 returns the
    // current notice unchanged. The Spanish short text has one blank before the closing asterisks
    // and the English one two, and both are compared exactly.
    const Caso casos[] = {
        {exteriorIngles, 1, exteriorIngles},
        {exteriorEspanhol, 2, exteriorEspanhol},
        {exteriorEspanhol, 1, "***  Favor preencher a descrição em Inglês  ***"},
        {"", 2, "***  Favor preencher a descrição em Espanhol ***"},
        {exteriorIngles, 0, exteriorIngles},
        {"", 0, ""},
    };
    for (const Caso& c : casos) EXPECT_EQ(AvisoIdiomaFaturaDebite(c.atual, c.idioma), c.esperado) << c.idioma;
}

TEST(NovoDebite, SetorDoAdvogadoEDaConta)
{
    const AdvogadoDebite comSetor{"A1", "S1", ""};
    // A sector of one blank counts as none, so this lawyer suggests nothing.
    const AdvogadoDebite semSetor{"A2", " ", ""};
    // With the last argument false the lawyer's S1 is suggested even over a filled X; with it
    // true, only an empty sector receives S1. No value comes back when the second argument is
    // true, when the third is false, for Orvane, or for a null lawyer.
    EXPECT_EQ(SetorAoSairAdvogado("", false, true, &comSetor, "X", false), QString("S1"));
    EXPECT_FALSE(SetorAoSairAdvogado("", false, true, &comSetor, "X", true)); // second lawyer: sector filled
    EXPECT_EQ(SetorAoSairAdvogado("", false, true, &comSetor, "", true), QString("S1"));
    EXPECT_FALSE(SetorAoSairAdvogado("", false, false, &comSetor, "", false));
    EXPECT_FALSE(SetorAoSairAdvogado("Orvane", false, true, &comSetor, "", false));
    EXPECT_FALSE(SetorAoSairAdvogado("", true, true, &comSetor, "", false));
    EXPECT_FALSE(SetorAoSairAdvogado("", false, true, &semSetor, "", false));
    EXPECT_FALSE(SetorAoSairAdvogado("", false, true, nullptr, "", false));

    struct Caso {
        const char* nome;
        const char* instalacao;
        const char* pasta;
        bool usaContaIdent;
        const char* setorConta;
        std::optional<QString> esperado;
    };
    // An account code ending in a dot, such as "01.", is a group and is not offered as a sector.
    // Once a folder is chosen, the account's sector counts only with the parameter on. Zorvic gets
    // nothing, and QuillonRJ takes the credited lawyer's sector instead of the account's.
    const Caso casos[] = {
        {"sem pasta", "", "", false, "SC1", QString("SC1")},
        {"codigo de grupo", "", "", false, "01.", std::nullopt},
        {"pasta sem parametro", "", "P1", false, "SC1", std::nullopt},
        {"pasta com parametro", "", "P1", true, "SC1", QString("SC1")},
        {"Zorvic", "Zorvic", "", false, "SC1", std::nullopt},
        {"Quillon", "QuillonRJ", "", false, "SC1", QString("Q1")},
    };
    for (const Caso& c : casos) {
        EntradaContaDebite e;
        e.instalacao = c.instalacao;
        e.inserindo = true;
        e.cliente = "C1";
        e.conta = "K1";
        e.pasta = c.pasta;
        e.utilizaSetorContaIdent = c.usaContaIdent;
        e.setorConta = c.setorConta;
        // Set in every case, so the cases expecting SC1 or nothing also prove that Q1 is ignored
        // outside Quillon.
        e.setorAdvogadoCreditar = QString("Q1");
        EXPECT_EQ(SetorAoEscolherConta(e), c.esperado) << c.nome;
    }
}

TEST(NovoDebite, NaoCobrarMarcadoEDesmarcadoDuasVezesAcrescentaQuatroLinhas)
{
    QString hist = "Debite inserido em 09/03/2026 14:05:07 por ANA";
    // Starts at a value the reaction doesn't return here, so the check after the loop can't pass
    // by chance.
    int status = -1;
    for (bool marcado : {true, false, true, false}) {
        const ReacaoNaoCobrar r = ReageNaoCobrar(marcado, hist, agoraNovoDebite, "BIA");
        EXPECT_EQ(r.status, marcado ? 2 : 0);
        // Each reaction returns the whole history with one line added, so it has to be fed back
        // in. Otherwise each round would start again from the first line, and the end result would
        // have two lines instead of five.
        hist = r.hist;
        status = r.status;
    }
    EXPECT_EQ(status, 0);
    const QStringList linhas = hist.split('\r');
    // Stops the test here on a wrong count, because the indexes below would run past the end of
    // the list.
    ASSERT_EQ(linhas.size(), 5);
    EXPECT_EQ(linhas[1], "Debite bloqueado em 09/03/2026 14:05:07 por BIA");
    EXPECT_EQ(linhas[4], "Debite desbloqueado em 09/03/2026 14:05:07 por BIA");
}

// Gives the TEST_P cases below their database. They run only through the instantiation after them,
// once for each engine it names.
class ContasDebite : public test::DbTest {};

TEST_P(ContasDebite, ClientesAtivosDaContaESetor)
{
    // C3 is inactive and also belongs to account K1, so it shows that the client list leaves
    // inactive clients out.
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Status, TipoCF) VALUES ('C1', 'Um', 'Ativo', 'C'), "
              "('C2', 'Dois', 'Ativo', 'C'), ('C3', 'Três', 'Inativo', 'C')");
    // The doubled quotes store the last account code literally as K' OR '1'='1, for the lookup
    // further down.
    db().exec("INSERT INTO Rirod_ProjetoConta (Codigo, Cliente, Setor_Custo) VALUES ('K1', 'C1', 'S1'), "
              "('K1', 'C2', NULL), ('K1', 'C3', 'S3'), ('K2', 'C2', '01.'), ('K'' OR ''1''=''1', 'C1', 'X')");
    const QStringList k1 = core::ClientesDaConta(db(), "K1");
    EXPECT_EQ(k1, QStringList({"C1", "C2"}));
    // Several clients come quoted and separated by commas, a single one comes bare, and none gives
    // an empty text. Whoever uses the result has to tell the three forms apart.
    EXPECT_EQ(core::TextoClientesDaConta(k1), "'C1', 'C2'");
    EXPECT_EQ(core::TextoClientesDaConta(core::ClientesDaConta(db(), "K2")), "C2");
    EXPECT_EQ(core::TextoClientesDaConta(core::ClientesDaConta(db(), "K9")), "");
    // The code must be compared as a plain value and find just its own row. Pasted into the SQL
    // text, its quotes would turn it into a condition that other rows meet too.
    EXPECT_EQ(core::ClientesDaConta(db(), "K' OR '1'='1"), QStringList({"C1"}));
    EXPECT_EQ(core::SetorDaContaCliente(db(), "C1", "K1"), "S1");
    // The sector is NULL in the table and reads as an empty text.
    EXPECT_EQ(core::SetorDaContaCliente(db(), "C2", "K1"), "");
}

TEST_P(ContasDebite, PastaLidaComInstanciaTribunalECidade)
{
    db().exec("INSERT INTO rirod_tipovara (Codigo, Descricao) VALUES ('CIV', 'Vara Cível')");
    db().exec("INSERT INTO Rirod_Tribunais (Codigo, Descricao) VALUES ('TJSP', 'Tribunal de Justiça')");
    // Two cities share the name and the one in the wrong state goes in first, so a lookup by name
    // alone could return the wrong id.
    db().exec("INSERT INTO Rirod_Capitais (Cidade, UF) VALUES ('Santos', 'RJ'), ('Santos', 'SP')");
    // The id is assigned by the database, so it is read back instead of being assumed.
    const int cidade = db().scalar("SELECT Id FROM Rirod_Capitais WHERE UF = 'SP'").toInt();
    // P1 has every column filled that the checks use, while P2 has only its keys and client, to
    // exercise the NULLs.
    db().exec("INSERT INTO Rirod_Pastas (Numero, Codigo, Codigo_Comp, Cliente, Descricao, Setor, NumPrc1, NumPrc2, NumPrc3, OutraParte, "
              "Comarca, UF, Tribunal, num_varas, cod_varas, PRConta, RefCliente) VALUES (1, 'P1', 'P1', 'C1', 'Cobrança', 'S1', "
              "'0001', '0002', '0003', 'Banco X', 'Santos', 'SP', 'TJSP', 2, 'CIV', 'K1', 'REF-9'), (2, 'P2', 'P2', 'C1', NULL, NULL, "
              "NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL)");
    const std::optional<PastaDebite> p = LePastaDebite(db(), "P1");
    ASSERT_TRUE(p);
    // Built from the number 2 and the description found for code CIV. The court below is likewise
    // the description, not the stored code.
    EXPECT_EQ(p->vara, "2ª Vara Cível");
    EXPECT_EQ(p->tribunal, "Tribunal de Justiça");
    EXPECT_EQ(p->idCidade, cidade);
    // Trimmed because a short number comes padded with blanks.
    EXPECT_EQ(ProcessoPastaDebite(*p).trimmed(), "0003");
    // section() from index 1 skips the first line, the one with the other party.
    EXPECT_EQ(TextoPastaDebite(*p, "", true).section('\r', 1),
              "Proc.: 0003                           Comarca/Tribunal/Vara: Santos/Tribunal de Justiça/2ª Vara Cível\r"
              "Conta :K1\rIdentificador do Cliente: REF-9");
    // A folder whose columns are NULL is still found and gives empty texts and city 0; only an
    // unknown code gives no value at all.
    const std::optional<PastaDebite> vazia = LePastaDebite(db(), "P2");
    ASSERT_TRUE(vazia);
    EXPECT_TRUE(vazia->vara.isEmpty());
    EXPECT_EQ(vazia->idCidade, 0);
    EXPECT_FALSE(LePastaDebite(db(), "P9"));
}

LAVRIX_INSTANTIATE_DB_TEST(ContasDebite);

} // namespace

// The converted value: the stored one unless a chooser, MultiplasMoedas and
// another currency ask, and whenever the conversion fails.
TEST(NovoDebite, ValorConvertidoSoComEscolhaEConversao)
{
    using namespace lavrix;
    using namespace lavrix::expenses;
    const QDate dia(2026, 3, 2);
    // Doubles the amount, so a conversion that took place shows as 20 and one that didn't as 10.
    const ConversorMoedaDebite dobra = [](const QString&, const QString&, Currency v, const QDate&) {
        return std::optional<Currency>(v * Currency(2));
    };
    // Stands for a conversion with no result; the stored 10 must then be kept.
    const ConversorMoedaDebite falha = [](const QString&, const QString&, Currency, const QDate&) {
        return std::optional<Currency>();
    };
    struct Caso {
        bool multiplas;
        const char* moeda;
        QDate data;
        ConversorMoedaDebite converte;
        double esperado;
    };
    // Only the first case meets every condition. Each of the others breaks exactly one: the
    // parameter off, no currency, a null date, the same currency as the base, or a failed
    // conversion.
    const Caso casos[] = {
        {true, "US$", dia, dobra, 20}, {false, "US$", dia, dobra, 10}, {true, "", dia, dobra, 10},
        {true, "US$", QDate(), dobra, 10}, {true, "R$", dia, dobra, 10}, {true, "US$", dia, falha, 10},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.moeda) + (c.multiplas ? " multiplas" : ""));
        const ConversaoDebite conv{c.multiplas, QString::fromLatin1(c.moeda), c.data};
        EXPECT_EQ(ValorConvertidoDebite(Currency(10), QStringLiteral("R$"), conv, c.converte).toDouble(), c.esperado);
    }
}

// The client-name display: the record's name while browsing or with an empty
// client field; otherwise the typed code's name, looked up again only for a
// changed code or an empty panel.
TEST(NovoDebite, ExibicaoDoNomeDoCliente)
{
    struct Caso {
        bool editando;
        const char* codigo;
        // The code whose name was last looked up; mostrado is the name now in the panel.
        const char* ultimo;
        const char* mostrado;
        bool rotulo;
        bool consulta;
    };
    // A code of blanks counts as empty. With C1 typed and last looked up, the name on display
    // saves a new lookup, but an empty panel forces one. C2 after C1 is looked up although a name
    // is showing, since that name belongs to the earlier code.
    const Caso casos[] = {
        {false, "C1", "", "", true, false},       {true, "", "C1", "Cliente Um", true, false},
        {true, "  ", "", "", true, false},        {true, "C1", "", "", false, true},
        {true, "C1", "C1", "Cliente Um", false, false}, {true, "C1", "C1", "", false, true},
        {true, "C2", "C1", "Cliente Um", false, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.codigo) + "/" + c.ultimo + (c.editando ? " editando" : ""));
        const ExibicaoNomeClienteDebite e = ExibeNomeClienteDebite(c.editando, QString::fromLatin1(c.codigo),
                                                                   QString::fromLatin1(c.ultimo), QString::fromLatin1(c.mostrado));
        // The two answers are separate: with the same code and its name already showing, both are
        // false, neither label nor lookup.
        EXPECT_EQ(e.rotuloVisivel, c.rotulo);
        EXPECT_EQ(e.consulta, c.consulta);
    }
}
