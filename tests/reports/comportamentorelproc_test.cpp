// The case-folder report's customer behaviour: the role captions, the
// correction end date, the other-party growth of models 1 and 3 read from
// the items' positions, Orvane's model-4 controls on the screen, the value
// captions, Ulmo-BH's report with its financial block and instance
// headings, and the installations' captions as one table.
#include "core/datamodule/consultasdados.h"
#include "core/datamodule/tdatam_ger.h"
#include "reports/registerreports.h"
#include "reports/reports/layoutsrelproc.h"
#include "reports/rules/comportamentorelproc.h"
#include "reports/rules/regrasimpressaorelproc.h"
#include "reports/screens/trel_proc.h"
#include "reports/screens/abasrelproc.h"
#include "support/screentest.h"
#include "ui_common/seletores.h"
#include "ui_common/screenregistry.h"
#include "ui_common/telarelproc.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QRadioButton>
#include <QTabWidget>

namespace lavrix::test {
namespace {

using namespace reports;

// Roles are matched exactly and in both directions: "Autor" gives "Réu" as the other party, and
// "Réu" gives "Autor". Each caption is the role with a colon added. A role found in no pair, the
// empty one included, falls back to "Cliente:" and "Outra Parte:".
TEST(RelProcComportamento, OsPapeisPelaDemandaDoCliente)
{
    const struct {
        const char* papel;
        const char* cliente;
        const char* outra;
    } casos[] = {
        {"Autor", "Autor:", "Réu:"},
        {"Réu", "Réu:", "Autor:"},
        // "Outra Parte" is the opposite of three pairs: the last one wins.
        {"Outra Parte", "Outra Parte:", "Terceiro-Interessado:"},
        {"Vítima", "Vítima:", "Acusado:"},
        {"Autoridade Coatora", "Autoridade Coatora:", "Impetrante:"},
        // Case and accents count; no match keeps the standard captions.
        {"autor", "Cliente:", "Outra Parte:"},
        {"Vitima", "Cliente:", "Outra Parte:"},
        {"Perito", "Cliente:", "Outra Parte:"},
        {"", "Cliente:", "Outra Parte:"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.papel);
        // The accented literals have to be decoded as UTF-8. With another decoding "Réu" would
        // match no pair and the fallback captions would appear.
        const PapeisDemandaRelProc p = VerificaDemanda(QString::fromUtf8(c.papel));
        EXPECT_EQ(p.cliente, QString::fromUtf8(c.cliente));
        EXPECT_EQ(p.outraParte, QString::fromUtf8(c.outra));
    }
    // Pins the size of the pair table, so adding or removing a pair must change this number too.
    // The order of the pairs also matters, because a role with several opposites takes its last
    // one.
    EXPECT_EQ(ParesDemandaRelProc().size(), 25);
}

// Covers the two ways a long other party makes room: model 1 moves the fields below it, model 3
// moves them by an amount that depends on text length or line count. All of it is plain pixel
// arithmetic, so no database is needed.
TEST(RelProcComportamento, OCrescimentoDaOutraParte)
{
    EXPECT_EQ(DeslocaCamposOutraParte(0), 0);
    EXPECT_EQ(DeslocaCamposOutraParte(1), 0);
    // Nothing moves for an empty or one-line text. Three lines move the fields by 39 pixels, the
    // same figure the printed layout is checked against further down.
    EXPECT_EQ(DeslocaCamposOutraParte(3), 39);
    // A carriage return with line feed counts as one break, so this mixed text has three lines and
    // not four.
    EXPECT_EQ(LinhasTextoRelProc("a\r\nb\nc"), 3);
    // For text without breaks, x is the length divided by 60 and the shift is x times the step:
    // 150 / 60 = 2.5, and 2.5 * 18 = 45. With breaks, the line count takes the place of x: 2 * 18
    // = 36 for two lines, 5 * 15 = 75 for five. A single line of up to 60 characters already fits
    // and moves nothing.
    const struct {
        QString texto;
        int deslocamento;
        int passo;
    } ostrem[] = {
        {QString(150, 'x'), 45, 18},              // x = 2.5, 18 a line
        {"a\nb\nc\nd\ne", 75, 15},                // five lines, 15 a line
        {QString(60, 'x'), 0, 18},                // 60 characters: x = 0
        {QString(61, 'x'), 18, 18},               // x = 1.02: 18.3 rounds to 18
        {QString(75, 'x'), 22, 18},               // x = 1.25: 22.5 rounds to even
        {"a\nb", 36, 18},                         // two lines
    };
    for (const auto& c : ostrem) {
        SCOPED_TRACE(c.texto.left(12).toStdString());
        const AjusteBandaOstrem a = ExpandeBandaOutraParte(c.texto);
        EXPECT_EQ(a.deslocamento, c.deslocamento);
        EXPECT_EQ(a.passoLinha, c.passo);
        // The expanded band height is the same for every text here, even for the 60 characters
        // that shift nothing. Only the shift and the step depend on the content.
        EXPECT_EQ(a.alturaBanda, 440);
    }
    // Going back to the one-line state resets three values together: the shift, the band height
    // and the height of the other-party field. A folder printed after a long one depends on all
    // three.
    const AjusteBandaOstrem r = RestauraBandaOutraParte();
    EXPECT_EQ(r.deslocamento, 0);
    EXPECT_EQ(r.alturaBanda, 407);
    EXPECT_EQ(r.alturaOutraParte, 16);
    // From the design positions every time: twice moves once.
    const QList<ElementoBandaRelProc> desenho{{"acima", 10}, {"outra", 20}, {"abaixo", 40}};
    // Only elements strictly below the limit of 20 move: "abaixo" goes from 40 to 40 + 39 = 79,
    // while "outra", which sits exactly on the limit, stays at 20. The input list is const and the
    // result is a new list, so shifts cannot add up.
    const auto uma = PosicoesComDeslocamento(desenho, 20, 39);
    const auto duas = PosicoesComDeslocamento(desenho, 20, 39);
    EXPECT_EQ(uma[2].topo, 79);
    EXPECT_EQ(duas[2].topo, 79);
    EXPECT_EQ(uma[0].topo, 10);
    EXPECT_EQ(uma[1].topo, 20);
}

// Follows five amounts, in the order principal, fine, interest and two free ones, through the
// correction flags to the rows and the total. The flags, marks, corrections and corrected values
// share the same index from 0 to 4.
TEST(RelProcComportamento, ODetalhamentoFinanceiroDeUlmo)
{
    ValorDetalhadoUlmo v;
    v.principal = Currency(1000);
    v.multa = Currency(50);
    v.juros = Currency(20);
    v.livre1 = Currency(5);
    v.livre2 = Currency(3);
    v.nomeLivre1 = "Honorários";
    // The function hands back the whole corrected amount, not the difference. Amounts other than
    // the principal are doubled, so a correction applied to an unflagged one shows up: the fine of
    // 50 would add another 50 to the total.
    const auto corrige = [](Currency x) -> std::optional<Currency> { return x == Currency(1000) ? Currency(1100) : x * 2; };
    // Every flag off: no correction, the total is the five amounts.
    FinanceiroUlmo f = CalculaFinanceiroUlmo(v, corrige);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(f.correcoes[i], Currency()) << i;
        EXPECT_EQ(f.marcas[i], "[  ]") << i;
    }
    EXPECT_EQ(f.corrigido[2], Currency(20));
    // 1000 + 50 + 20 + 5 + 3 = 1078. The correction function is supplied but must not affect the
    // total while no flag is set.
    EXPECT_EQ(f.atualizado, Currency(1078));
    EXPECT_EQ(f.nomeLivre1, "Honorários");
    // Only the principal: 1.000,00 corrected to 1.100,00.
    v.corrige[0] = true;
    f = CalculaFinanceiroUlmo(v, corrige);
    EXPECT_EQ(f.marcas[0], "[x]");
    EXPECT_EQ(f.marcas[1], "[  ]");
    EXPECT_EQ(f.corrigido[0], Currency(1000));
    // The correction is the corrected value less the original, 1100 - 1000 = 100. The principal
    // row still shows 1000 as its corrected value, since the sum goes to another row.
    EXPECT_EQ(f.correcoes[0], Currency(100));
    // Index 2 is the interest row: its own 20 plus the correction of 100 gives 120.
    EXPECT_EQ(f.corrigido[2], Currency(120)); // the interest row carries it
    // The total takes the correction once: 1078 + 100 = 1178. Adding up both the corrections and
    // the interest row would count it twice.
    EXPECT_EQ(f.atualizado, Currency(1178));
    // A flagged amount without an index value to apply has no correction.
    f = CalculaFinanceiroUlmo(v, [](Currency) { return std::optional<Currency>(); });
    // An empty optional means that no correction can be worked out, and it counts as zero. The
    // mark follows the flag and not the outcome, so the row still prints as checked.
    EXPECT_EQ(f.correcoes[0], Currency());
    EXPECT_EQ(f.marcas[0], "[x]");
}

// The object remembers the last heading it gave and returns an empty text while the instance stays
// the same. The calls must therefore follow print order, and the memory must be cleared between
// folders.
TEST(RelProcComportamento, AInstanciaDoMovimentoUmaVezPorSequencia)
{
    InstanciaMovimentoUlmo i;
    EXPECT_EQ(i.cabecalho("1ª Instância"), "1ª Instância");
    EXPECT_EQ(i.cabecalho("1ª Instância"), "");
    EXPECT_EQ(i.cabecalho("2ª Instância"), "2ª Instância");
    i.zera(); // the next folder shows its first instance again
    EXPECT_EQ(i.cabecalho("2ª Instância"), "2ª Instância");
}

// The filing date is the earliest of the three distribution dates, whichever position it is in.
TEST(RelProcComportamento, AsDatasDoAjuizamentoDeUlmo)
{
    const QDate d1(2020, 3, 10), d2(2019, 1, 5), d3(2021, 6, 1);
    EXPECT_EQ(DataAjuizamentoRelProc(d1, d2, d3), d2);
    // Missing dates have to be left out before comparing. An invalid QDate sorts before every
    // valid one, so a plain minimum would choose the blank.
    EXPECT_EQ(DataAjuizamentoRelProc(d1, {}, QDate(2019, 2, 1)), QDate(2019, 2, 1));
    EXPECT_EQ(DataAjuizamentoRelProc(d1, {}, {}), d1);
}

TEST(RelProcComportamento, AsLegendasDeValorDaInstalacao)
{
    // The fields are filled by position, so a field inserted in the middle of the structure would
    // shift every caption after it. All eight texts differ, which makes a mix-up between two
    // fields visible.
    const core::LegendasValor v{"Valor Pedido", "Valor Estimado", "V. Condenação", "Prognóstico",
                                "Prognóstico longo", "Prob. P", "Probabilidade", "Chances"};
    // The same configured text serves several labels with different endings: " entre" for the
    // range filters, a colon for the "Dois" fields, and nothing for the plain ones.
    const LegendasValorRelProc l = AjustaLabels(v);
    EXPECT_EQ(l.valorProvavelEntre, "Valor Pedido entre");
    EXPECT_EQ(l.valorFinalEntre, "V. Condenação entre");
    EXPECT_EQ(l.possibPerda, "Prognóstico");
    EXPECT_EQ(l.valorProvavel, "Valor Pedido");
    EXPECT_EQ(l.valorProvavelDois, "Valor Pedido:");
    EXPECT_EQ(l.probPerda, "Prob. P:");
    EXPECT_EQ(l.chancesPerda, "Chances");
    EXPECT_EQ(l.probPerdaLongaDois, "Probabilidade:");
    // The model-1 start keeps the loss captions of three installations.
    LegendasRelProc leg;
    // For Corlan the probability caption stays at its default while the value captions are still
    // replaced. The exception covers single fields, not the whole call.
    AplicaLegendasValorRelProc(leg, v, "Corlan");
    EXPECT_EQ(leg.probPerda, "Prob.Ganho:");
    EXPECT_EQ(leg.valorFinal, "V. Condenação");
    // Reuses the structure filled for Corlan, which shows that a second call overwrites the
    // caption the first one left alone.
    AplicaLegendasValorRelProc(leg, v, "Pellor");
    EXPECT_EQ(leg.probPerda, "Prob. P:");
}

TEST(RelProcComportamento, AsLegendasPorInstalacaoELayout)
{
    using F = QString LegendasRelProc::*;
    // Each row names its caption through a pointer to member, so a new case needs a row and no new
    // code. An empty profile stands for the standard captions. The layout text is not passed to
    // the function, it only tells in a failure message where the caption prints.
    const struct {
        const char* perfil;
        const char* layout; // where the caption prints
        F campo;
        const char* esperado;
    } casos[] = {
        {"", "QuickRep2 process data", &LegendasRelProc::tribunalProcesso, "Tribunal:"},
        {"Merrow", "QuickRep2 process data", &LegendasRelProc::tribunalProcesso, "Juízo:"},
        {"Erlum", "QuickRep6 process data", &LegendasRelProc::tribunalProcesso, "Juízo:"},
        {"Corlan", "QuickRep2 process data", &LegendasRelProc::tribunalProcesso, "Alvará:"},
        {"Corlan", "QuickRep2 process data", &LegendasRelProc::varaProcesso, "Hec:"},
        {"", "QuickRep2 process data", &LegendasRelProc::varaProcesso, "Vara:"},
        {"Corlan", "QuickRep2 process data", &LegendasRelProc::dadosProcesso, "Dados do Processo DNPM"},
        {"", "QuickRep2 process data", &LegendasRelProc::dadosProcesso, "Dados do Processo"},
        {"Corlan", "QuickRep2 values", &LegendasRelProc::comarcaValores, "Município      :"},
        {"", "QuickRep2 values", &LegendasRelProc::comarcaValores, "Comarca        :"},
        {"Merrow", "QuickRep2 distributions", &LegendasRelProc::distTribunal, "Juízo:"},
        {"Corlan", "QuickRep2 distributions", &LegendasRelProc::distTribunal, "Alvará"},
        {"Corlan", "QuickRep6 distributions", &LegendasRelProc::distTribunalPirk, "Nº Alvará"},
        {"Corlan", "QuickRep2 distributions", &LegendasRelProc::distProcesso, "Processo DNPM"},
        {"Corlan", "QuickRep2 distributions", &LegendasRelProc::distVara, "Hectares"},
        {"Corlan", "QuickRep2 distributions", &LegendasRelProc::distComarca, "Município"},
        {"Merrow", "QuickRep2 objects", &LegendasRelProc::objetoCabecalho, "Tributo"},
        {"Erlum", "QuickRep2 objects", &LegendasRelProc::objetoCabecalho, "Objeto"},
        {"Merrow", "repYelvar objects", &LegendasRelProc::objetosYelvar, "Tributos"},
        {"", "repYelvar objects", &LegendasRelProc::objetosYelvar, "OBJETOS"},
        {"Corlan", "QuickRep5", &LegendasRelProc::relacionadosMovimentacao, "Processos DNPM Relacionados"},
        {"", "QuickRep5", &LegendasRelProc::relacionadosMovimentacao, "Processos Relacionados:"},
        {"Corlan", "repOstrem", &LegendasRelProc::relacionadosYelvar, "Processos DNPM Relacionados"},
        {"Corlan", "QuickRep1", &LegendasRelProc::tribunalListagem, "Alvará:"},
        {"Corlan", "QuickRep1", &LegendasRelProc::varaListagem, "Hectares:"},
        {"Merrow", "QuickRep1", &LegendasRelProc::identificador, "CAF/CPT/OS:"},
        {"Corlan", "QuickRep3", &LegendasRelProc::varaExcel, "Hectares"},
        {"Merrow", "QuickRep3", &LegendasRelProc::identExcel, "CAF/CPT/OS"},
        {"Merrow", "QuickRep3", &LegendasRelProc::numCliExcel, "CAF/CPT/OS"},
        {"Merrow", "QuickRep3", &LegendasRelProc::ritoExcel, "Sit. Processo"},
        {"Erlum", "QuickRep3", &LegendasRelProc::ritoExcel, "Sit. Processo"},
        {"Corlan", "QuickRep3", &LegendasRelProc::ritoExcel, "Rito"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.perfil) + " " + c.layout);
        // The caption set is built afresh for each row, so no profile can leave captions behind
        // for the next. Profile names are plain ASCII, but the expected captions have accents and
        // need UTF-8.
        EXPECT_EQ(LegendasDoRelProc(QString::fromLatin1(c.perfil), false).*(c.campo), QString::fromUtf8(c.esperado));
    }
    EXPECT_TRUE(LegendasDoRelProc("Marvik", false).valorAtualizadoNoFinal);
    EXPECT_FALSE(LegendasDoRelProc("Merrow", false).valorAtualizadoNoFinal);
}

// --- the layouts and the screen over a small fixture

// A check-list dialog that records its table and leaves the list as given
// (a cancel).
class MultiSelecaoCancela : public QWidget, public ui_common::DialogoMultiSelecao {
public:
    // The lists are static because the screen registry creates the dialog, so the test never holds
    // the instance. They keep growing between uses and must be emptied before a test reads them.
    static QStringList tabelas, exibidos;
    void configura(const QString& t, const QString&, const QString& exibido, const db::SqlCondition&) override
    {
        tabelas << t;
        exibidos << exibido;
    }
    // Leaving the list untouched is what the caller sees after a cancel. This lets a test tell the
    // effects of opening the dialog from the effects of choosing something.
    void Inicia(QStringList&) override {}
};
QStringList MultiSelecaoCancela::tabelas;
QStringList MultiSelecaoCancela::exibidos;

// Holds two contrasting folders and the helpers that turn a filter into a prepared document.
// Folder F1 has its role, court, dates and amounts filled in, while F2 lacks most of them and
// exercises the fallbacks.
class RelProcComportamentoTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skip or a fatal failure in the base set-up only leaves that function, not this one.
        // Without this check the inserts would go on without a usable database.
        if (IsSkipped() || HasFatalFailure()) return;
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao) VALUES ('C1', 'Alfa', 'Alfa Ltda')");
        db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome) VALUES ('A1', 'Ana')");
        db().exec("INSERT INTO Rirod_Varas (Codigo, Descricao) VALUES ('V1', '1ª Vara Cível')");
        // The opposite role comes from this row. F1 has the role "Exequente", so its report can
        // print "Executado", while F2's "Perito" has no row here and gets no opposite.
        db().exec("INSERT INTO Rirod_TipoDema (Codigo, Descricao, oposto) VALUES ('Exequente', 'Exequente', 'Executado')");
        // F1 has its three distribution dates out of order, the earliest in second place. F2 has
        // no dates, and its court code V9 has no row in the court table, so only the code can be
        // printed.
        db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Advogado, Status, ValorCausa, ValorPCausa, "
                  "OutraParte, Moeda, Descricao, TipoDemanda, Varas, Dt_distr_1, Dt_distr_2, Dt_distr_3, Dt_RefValor) VALUES "
                  "('F1', 'C1', '1', 'C1', 'A1', 'Ativa', 100, 40, 'Zeca', 'R$', 'Despejo', 'Exequente', 'V1', "
                  "'2020-03-10 00:00:00', '2019-01-05 00:00:00', '2021-06-01 00:00:00', '2024-01-01 00:00:00'), "
                  "('F2', 'C1', '2', 'C1', 'A1', 'Ativa', 200, 60, 'Maria', 'R$', 'Cobrança', 'Perito', 'V9', NULL, NULL, NULL, NULL)");
        db().exec("INSERT INTO Rirod_Instancia (Codigo, Descicao) VALUES ('I1', '1ª Instância')");
        db().exec("INSERT INTO Rirod_Distribuicao (D_Codigo, Codigo_Comp, D_Codigo_Inst, D_Atual) VALUES (1, 'F1', 'I1', 1), "
                  "(2, 'F2', 'I1', 1)");
        db().exec("INSERT INTO Rirod_CodMov (Codigo, Descricao, TIPOMOV) VALUES ('AUD', 'Audiência', 'Normal'), "
                  "('DEP', 'Depósito', 'Depósito')");
        // F1 has three movements under one distribution, and so under one instance, which is what
        // the heading count relies on. The deposit has a NULL amount on purpose.
        db().exec("INSERT INTO Rirod_ProcMov (Codigo_Comp, Data, CodMov, Descricao, Valor, M_Distribuicao) VALUES "
                  "('F1', '2024-02-01 00:00:00', 'AUD', 'Audiência marcada', NULL, 1), "
                  "('F1', '2024-02-02 00:00:00', 'AUD', 'Audiência feita', NULL, 1), "
                  "('F1', '2024-02-03 00:00:00', 'DEP', 'Depósito sem valor', NULL, 1), "
                  "('F2', '2024-02-04 00:00:00', 'AUD', 'Audiência da segunda', NULL, 2)");
        db().exec("INSERT INTO Rirod_Objetos (Codigo, Descricao) VALUES ('DM', 'Obj DM'), ('LC', 'Obj LC')");
        // "DM" is entered twice for F1. Ulmo-BH's report must print it once, while the model 1
        // report prints both rows, and the band height measurement counts on that.
        db().exec("INSERT INTO Rirod_ObjetosMov (Codigo_Comp, Objeto, DescricaoObj) VALUES ('F1', 'DM', 'Danos morais'), "
                  "('F1', 'DM', 'Danos morais'), ('F1', 'LC', 'Lucros cessantes')");
        // Only F1 gets detailed values, with every flag off, so F2 shows the block without data.
        // The amounts are the same as in the calculation test and again total 1078.
        db().exec("INSERT INTO Rirod_Customizacoes_Ulmo (Ulmo_Codigo_Comp, Ulmo_VRPrincipal, Ulmo_VRMulta, Ulmo_VRJuros, "
                  "Ulmo_VRLivre1, Ulmo_VRLivre2, Ulmo_NoveVRLivre1, Ulmo_NoveVRLivre2, Ulmo_Chk1, Ulmo_Chk2, Ulmo_Chk3, Ulmo_Chk4, "
                  "Ulmo_Chk5) VALUES ('F1', 1000, 50, 20, 5, 3, 'Honorários', 'Custas', 0, 0, 0, 0, 0)");
    }
    // The installation is global to the process, so a profile set by one test would reach the
    // next. It is cleared first and the labels are refreshed afterwards, so that they follow the
    // cleared value.
    void TearDown() override
    {
        core::datamGer().setInstalacao(QString());
        core::Labels();
        ScreenTest::TearDown();
    }

    // Opens the folders for a filter and profile and packs them for a layout. The result points
    // into this fixture: a second call replaces the folder list, so an environment from an earlier
    // call must not be used after it.
    AmbienteRelProc ambiente(const FiltroRelProc& f, const QString& perfil = {})
    {
        m_c = ContextoRelProc{};
        m_c.perfil = perfil;
        m_f = f;
        m_pastas = AbreRelProc(db(), f, m_c);
        AmbienteRelProc a;
        a.filtro = f;
        a.perfil = perfil;
        a.empresa.nome = "Firma Teste";
        a.empresa.endereco = "Rua A, 1 - Centro";
        a.empresa.logoPosicao = core::PosicaoLogo{0, 1, 10, 20, 100, 150};
        a.pastas = &m_pastas;
        // Details are read when the layout asks for a folder, not here. The index refers to the
        // fixture's current folder list, and the record is read first and then completed in place
        // by the calculation. The filter and context come from the fixture because the local
        // arguments may be gone by then.
        a.detalhes = [this](int i) {
            DetalhesRelProc d = LeDetalhesRelProc(db(), m_pastas[i].codigo(), m_f, m_c);
            CalculoRelProc(db(), m_f, m_c).calculaDetalhes(d, m_pastas[i]);
            return d;
        };
        return a;
    }
    // Finds the first text item that starts with the given text, in the page's item order. The
    // pointer refers to an item inside the page, so the document has to outlive it. The result is
    // null when nothing matches.
    static const report::TextItem* texto(const report::Page& p, const QString& t)
    {
        for (const report::Item& i : p.items)
            if (const auto* x = std::get_if<report::TextItem>(&i))
                if (x->text.startsWith(t)) return x;
        return nullptr;
    }
    // Matches part of a line, so it cannot show that a text stands alone. Checks that need this
    // compare whole lines instead.
    static bool contem(const QStringList& l, const QString& t)
    {
        return std::any_of(l.cbegin(), l.cend(), [&](const QString& x) { return x.contains(t); });
    }
    // Measures layout growth by the top of a caption below the other party. Only the first page is
    // searched, which holds F1. A missing caption is reported without stopping, since a fatal
    // assertion cannot be used in a function that returns a value, and 0 is returned.
    qreal topoAbaixoDaOutraParte(LayoutRelProc layout, const FiltroRelProc& f, const char* legenda)
    {
        const report::Document d = MontaLayoutRelProc(layout, ambiente(f))->prepare();
        const report::TextItem* t = texto(d.pages[0], QString::fromUtf8(legenda));
        EXPECT_TRUE(t) << legenda;
        return t ? t->rect.top() : 0;
    }

    ContextoRelProc m_c;
    FiltroRelProc m_f;
    QList<PastaRelProc> m_pastas;
};

// Each choice of end date falls back to today when it gives no date: an index without values, no
// index at all, or no date typed.
TEST_P(RelProcComportamentoTest, DataCorrecaoPelasTresEscolhas)
{
    // Two dates for the same index, so the test can tell the latest one, 30 June, from the first.
    db().exec("INSERT INTO Rirod_ValorMoeda (Data, CodigoM, Valor) VALUES ('2024-01-10 00:00:00', 'IDX', 1), "
              "('2024-06-30 00:00:00', 'IDX', 1.5)");
    const QDate hoje = QDate::currentDate();
    const struct {
        FinalCorrecaoRelProc escolha;
        QDate digitada;
        const char* indice;
        QDate esperada;
    } casos[] = {
        {FinalCorrecaoRelProc::DataAtual, {}, "IDX", hoje},
        {FinalCorrecaoRelProc::UltimaDataIndice, {}, "IDX", QDate(2024, 6, 30)},
        {FinalCorrecaoRelProc::UltimaDataIndice, {}, "SEMVALOR", hoje},
        {FinalCorrecaoRelProc::UltimaDataIndice, {}, "", hoje},
        {FinalCorrecaoRelProc::DataInformada, QDate(2023, 5, 4), "IDX", QDate(2023, 5, 4)},
        {FinalCorrecaoRelProc::DataInformada, {}, "IDX", hoje}, // no valid date typed
        {FinalCorrecaoRelProc(-1), {}, "IDX", hoje},            // no choice
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(int(c.escolha));
        FiltroRelProc f;
        f.finalCorrecao = c.escolha;
        f.dataCorrecao = c.digitada;
        CalculoRelProc calc(db(), f, ContextoRelProc{});
        EXPECT_EQ(calc.DataCorrecao(QString::fromLatin1(c.indice)), c.esperada);
    }
}

TEST_P(RelProcComportamentoTest, AOutraParteLongaEmpurraOsCamposDoModelo1)
{
    FiltroRelProc f;
    f.tipo = TipoRelProc::Relatorio;
    // Turns the optional sections off so that the measured page holds little besides the fields
    // under test.
    f.observacoes = f.dadosProcessos = f.objetos = f.movimentacoes = false;
    const qreal desenho = topoAbaixoDaOutraParte(LayoutRelProc::Dossie, f, "Adv. Outra Parte:");
    // The breaks are passed in a bound parameter. Three lines must move the caption by 39 pixels,
    // compared in millimetres because the prepared page uses that unit.
    db().exec("UPDATE Rirod_Pastas SET OutraParte = :o WHERE Codigo_Comp = 'F1'", {{"o", QString("Zeca\nJoão\nMaria")}});
    const qreal tres = topoAbaixoDaOutraParte(LayoutRelProc::Dossie, f, "Adv. Outra Parte:");
    EXPECT_NEAR(tres - desenho, report::mmFromPixels(39), 1e-6);
    // A second print leaves the same positions.
    EXPECT_NEAR(topoAbaixoDaOutraParte(LayoutRelProc::Dossie, f, "Adv. Outra Parte:"), tres, 1e-6);
    // Unchecked: the one-line other party and the design positions.
    f.outraParteCompleta = false;
    EXPECT_NEAR(topoAbaixoDaOutraParte(LayoutRelProc::Dossie, f, "Adv. Outra Parte:"), desenho, 1e-6);
}

// The instance heading lies below the other party, so its distance from the design position shows
// how much the band grew. The baseline is taken with the full text switched off.
TEST_P(RelProcComportamentoTest, AOutraParteLongaAumentaABandaDeOstrem)
{
    FiltroRelProc f;
    f.tipo = TipoRelProc::Relatorio;
    f.modelo = 3;
    f.outraParteCompleta = false;
    const qreal desenho = topoAbaixoDaOutraParte(LayoutRelProc::Ostrem, f, "1ª Instância");
    f.outraParteCompleta = true;
    EXPECT_NEAR(topoAbaixoDaOutraParte(LayoutRelProc::Ostrem, f, "1ª Instância"), desenho, 1e-6); // one short line
    db().exec("UPDATE Rirod_Pastas SET OutraParte = :o WHERE Codigo_Comp = 'F1'", {{"o", QString(150, 'z')}});
    const qreal longa = topoAbaixoDaOutraParte(LayoutRelProc::Ostrem, f, "1ª Instância");
    // 150 characters without a break give 150 / 60 = 2.5 steps of 18 pixels, which is 45. The line
    // after it prints again to show that the growth does not build up.
    EXPECT_NEAR(longa - desenho, report::mmFromPixels(45), 1e-6);
    EXPECT_NEAR(topoAbaixoDaOutraParte(LayoutRelProc::Ostrem, f, "1ª Instância"), longa, 1e-6);
    db().exec("UPDATE Rirod_Pastas SET OutraParte = 'a\nb\nc\nd\ne' WHERE Codigo_Comp = 'F1'");
    EXPECT_NEAR(topoAbaixoDaOutraParte(LayoutRelProc::Ostrem, f, "1ª Instância") - desenho, report::mmFromPixels(75), 1e-6);
    f.outraParteCompleta = false;
    EXPECT_NEAR(topoAbaixoDaOutraParte(LayoutRelProc::Ostrem, f, "1ª Instância"), desenho, 1e-6);
}

TEST_P(RelProcComportamentoTest, ORelatorioDeUlmoBH)
{
    FiltroRelProc f;
    f.tipo = TipoRelProc::Relatorio;
    f.modelo = 4;
    f.movimentacoes = true;
    AmbienteRelProc a = ambiente(f, "Ulmo-BH");
    // The logo is 8 by 8 pixels, yet the title position is expected to follow the configured
    // height of 100. The band is sized from the settings, not from the image.
    a.empresa.logo = QImage(8, 8, QImage::Format_RGB32);
    const report::Document d = MontaLayoutRelProc(LayoutRelProc::UlmoModelo4, a)->prepare();
    // Has to be fatal, because the second page is indexed further down and a shorter document
    // would be read out of bounds.
    ASSERT_GE(d.pages.size(), 2u);
    const QStringList p1 = d.pages[0].lines();
    // The title band: image height + top + 42, the title 34 above its bottom.
    const report::TextItem* titulo = texto(d.pages[0], "    Relatório Processual");
    ASSERT_TRUE(titulo);
    // In pixels, 100 + 10 + 42 gives a band 152 high, and the title starts 34 above its bottom, at
    // 118.
    EXPECT_NEAR(titulo->rect.top() - 8, report::mmFromPixels(100 + 10 + 42 - 34), 1e-6);
    EXPECT_TRUE(contem(p1, "Data  do Ajuizamento 05/01/2019"));
    EXPECT_TRUE(contem(p1, "Exequente Alfa"));    // the client's role
    EXPECT_TRUE(contem(p1, "Executado"));         // its opposite
    EXPECT_TRUE(contem(p1, "Valor Envolvido Atualizado: R$ 40,00"));
    EXPECT_TRUE(contem(p1, "Ativo/Passivo"));
    // The folder has two identical rows for this object, and the report merges them into one line.
    EXPECT_EQ(std::count_if(p1.cbegin(), p1.cend(), [](const QString& l) { return l.contains("Danos morais"); }), 1);
    EXPECT_TRUE(contem(p1, "Lucros cessantes"));
    // Every flag off: the amounts as they are, the total of the five.
    EXPECT_TRUE(contem(p1, "Informações Financeiras"));
    EXPECT_TRUE(contem(p1, "[  ] Principal 1.000,00 0,00 1.000,00"));
    EXPECT_TRUE(contem(p1, "[  ] Honorários 5,00 0,00 5,00"));
    EXPECT_TRUE(contem(p1, "Valor Envolvido Atualizado: 1.078,00"));
    EXPECT_TRUE(contem(p1, "Valor Envolvido Original: 100,00"));
    // A deposit without value counts as 0.
    EXPECT_TRUE(contem(p1, "Depósito sem valor R$ 0,00"));
    // The instance heading once for the folder's run, again for the next folder.
    EXPECT_EQ(std::count_if(p1.cbegin(), p1.cend(), [](const QString& l) { return l == "1ª Instância"; }), 1);
    const QStringList p2 = d.pages[1].lines();
    EXPECT_TRUE(contem(p2, "Audiência da segunda"));
    EXPECT_EQ(std::count_if(p2.cbegin(), p2.cend(), [](const QString& l) { return l == "1ª Instância"; }), 1);
    // Without a row of detailed values the design texts; an unknown role
    // leaves the opposite empty.
    EXPECT_TRUE(contem(p2, "[  ] Principal"));
    EXPECT_FALSE(contem(p2, "1.000,00"));
    // F2's role has no opposite in the role table. The name must not be carried over from F1,
    // which was printed just before it.
    EXPECT_FALSE(contem(p2, "Executado"));
}

// The sheet shows the court's description when the code has one and the bare code otherwise, so a
// folder with an unknown court does not get a blank cell.
TEST_P(RelProcComportamentoTest, APlanilhaComADescricaoDaVara)
{
    FiltroRelProc f;
    f.tipo = TipoRelProc::ParaExcel;
    const QStringList l = MontaLayoutRelProc(LayoutRelProc::ParaExcel, ambiente(f))->prepare().lines();
    EXPECT_TRUE(contem(l, "1ª Vara Cível"));
    EXPECT_TRUE(contem(l, "V9")); // no description: the code
    const QStringList merrow = MontaLayoutRelProc(LayoutRelProc::ParaExcel, ambiente(f, "Merrow"))->prepare().lines();
    EXPECT_TRUE(contem(merrow, "Sit. Processo"));
    EXPECT_TRUE(contem(merrow, "CAF/CPT/OS"));
}

TEST_P(RelProcComportamentoTest, AsLegendasNosLayouts)
{
    FiltroRelProc f;
    f.tipo = TipoRelProc::Relatorio;
    f.objetos = true;
    f.correcao = true;
    const QStringList corlan = MontaLayoutRelProc(LayoutRelProc::Dossie, ambiente(f, "Corlan"))->prepare().pages[0].lines();
    EXPECT_TRUE(contem(corlan, "Dados do Processo DNPM"));
    EXPECT_TRUE(contem(corlan, "Alvará:"));
    EXPECT_TRUE(contem(corlan, "Município      :"));
    const QStringList merrow = MontaLayoutRelProc(LayoutRelProc::Dossie, ambiente(f, "Merrow"))->prepare().pages[0].lines();
    EXPECT_TRUE(contem(merrow, "Juízo:"));
    EXPECT_TRUE(contem(merrow, "Tributo"));
    EXPECT_TRUE(contem(merrow, "Valor Atualizado da Causa:"));
    EXPECT_TRUE(contem(merrow, "Valor Final ")); // the value caption as configured
    // Marvik: the updated cause value in place of the final value.
    f.correcao = false;
    // Correction is switched off here, yet the updated cause value is still expected. For this
    // profile the caption comes from the installation's setting and replaces the final value.
    const QStringList marvik = MontaLayoutRelProc(LayoutRelProc::Dossie, ambiente(f, "Marvik"))->prepare().pages[0].lines();
    EXPECT_TRUE(contem(marvik, "Valor Atualizado da Causa:"));
    EXPECT_FALSE(contem(marvik, "Valor Final"));
    // The objects band: 17 high, 33 with their descriptions.
    const auto alturaObjeto = [&](bool descricao) {
        f.descricaoObjetos = descricao;
        const report::Document d = MontaLayoutRelProc(LayoutRelProc::Dossie, ambiente(f))->prepare();
        const report::TextItem* a = texto(d.pages[0], "Obj DM");
        const report::TextItem* b = texto(d.pages[0], "Obj LC");
        EXPECT_TRUE(a && b) << d.pages[0].lines().join("\n").toStdString();
        return a && b ? b->rect.top() - a->rect.top() : 0;
    };
    // Two rows of "Obj DM" lie between the first and "Obj LC".
    EXPECT_NEAR(alturaObjeto(false), 2 * report::mmFromPixels(17), 1e-6);
    EXPECT_NEAR(alturaObjeto(true), 2 * report::mmFromPixels(33), 1e-6);
}

TEST_P(RelProcComportamentoTest, OModelo4DeOrvaneDesligaOsFiltros)
{
    reports::registerReports();
    const auto abre = [&]() -> TRel_Proc* {
        ui_common::TelaRelProc* tela = nullptr;
        QWidget* w = ui_common::createScreenWith(QStringLiteral("TRel_Proc"), nullptr, tela);
        return w ? show(static_cast<TRel_Proc*>(w)) : nullptr;
    };
    // The second profile is the control: choosing model 4 there must leave the same controls
    // enabled, which shows that the rule belongs to Orvane alone.
    for (const char* perfil : {"Orvane", "Zeph"}) {
        SCOPED_TRACE(perfil);
        // Set before the screen is created, so that the screen is built under the profile being
        // tested.
        core::datamGer().setInstalacao(QString::fromLatin1(perfil));
        TRel_Proc* t = abre();
        ASSERT_TRUE(t);
        auto* modelo = find<QComboBox>(t, "cbxModelo");
        // Checks the whole list of controls against one expected state. A fatal assertion in here
        // only leaves the lambda, and the test itself goes on.
        const auto todos = [&](bool ligado) {
            for (const QString& nome : ControlesForaDoModelo4Orvane()) {
                QWidget* w = t->findChild<QWidget*>(nome);
                ASSERT_TRUE(w) << nome.toStdString();
                if (nome == "dbUnidade" || nome == "CheckBox5") continue; // follow the user's rights
                EXPECT_EQ(w->isEnabled(), ligado) << nome.toStdString();
            }
            EXPECT_EQ(find<QLabel>(t, "Label14")->isEnabled(), ligado);
        };
        todos(true);
        // Selects by the model number stored with the entry, not by its position in the list, so
        // reordering the entries does not break the test.
        modelo->setCurrentIndex(modelo->findData(4));
        todos(std::string(perfil) != "Orvane");
        // Going back to model 1 must enable everything again. The switch has to work both ways and
        // not only disable.
        modelo->setCurrentIndex(modelo->findData(1));
        todos(true);
        t->close();
    }
}

TEST_P(RelProcComportamentoTest, OsRotulosDeValorEOsAdvogadosAtivosDeTobrin)
{
    // Bia is the only lawyer marked inactive. Ana has no status at all and must still be offered.
    db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome, Status) VALUES ('A2', 'Bia', 'Inativo')");
    reports::registerReports();
    core::datamGer().setInstalacao("Tobrin");
    ui_common::TelaRelProc* tela = nullptr;
    QWidget* w = ui_common::createScreenWith(QStringLiteral("TRel_Proc"), nullptr, tela);
    TRel_Proc* t = show(static_cast<TRel_Proc*>(w));
    ASSERT_TRUE(t);
    const core::LegendasValor v = core::legendas();
    EXPECT_EQ(find<QLabel>(t, "Label44")->text(), v.valorProvavel + " entre");
    EXPECT_EQ(find<QLabel>(t, "Label46")->text(), v.valorFinal + " entre");
    EXPECT_EQ(find<QLabel>(t, "Label42")->text(), v.possibPerdaCurta);
    auto* lista = find<QComboBox>(t, "DBLookupComboBox15");
    const int bia = lista->findText("Bia");
    // Requires more than 0 because findText gives -1 for a missing name, and entry 0 is the
    // position the look-ups return to when cleared.
    ASSERT_GT(bia, 0);
    auto* view = qobject_cast<QListView*>(lista->view());
    ASSERT_TRUE(view);
    lista->showPopup();
    // The row is hidden in the popup's view while the entry stays in the list, so its index
    // remains valid and a value already chosen can still be shown.
    EXPECT_TRUE(view->isRowHidden(bia));
    EXPECT_FALSE(view->isRowHidden(lista->findText("Ana")));
    lista->hidePopup();
    // The row is shown again once the popup closes, so the hiding lasts only while the list is
    // open.
    EXPECT_FALSE(view->isRowHidden(bia));
    t->close();
}

TEST_P(RelProcComportamentoTest, OsPequenosManipuladoresDosFiltros)
{
    reports::registerReports();
    // Replaces the selection dialog with the recording one under the name the screen asks for. The
    // registry is shared by the process, so the entry is removed again at the end of the test.
    ui_common::registerScreen(QStringLiteral("TfrmMultiSelecao"),
                              [](QWidget*, const ui_common::ScreenRequest&) -> QWidget* { return new MultiSelecaoCancela; });
    MultiSelecaoCancela::tabelas.clear();
    MultiSelecaoCancela::exibidos.clear();
    ui_common::TelaRelProc* tela = nullptr;
    QWidget* w = ui_common::createScreenWith(QStringLiteral("TRel_Proc"), nullptr, tela);
    TRel_Proc* t = show(static_cast<TRel_Proc*>(w));
    ASSERT_TRUE(t);
    // A button on its tab, as the user reaches it.
    const auto clica = [&](const char* nome) {
        QWidget* b = find<QWidget>(t, nome);
        for (QWidget* w = b; w && w->parentWidget(); w = w->parentWidget())
            if (auto* abas = qobject_cast<QTabWidget*>(w->parentWidget()->parentWidget())) abas->setCurrentWidget(w);
        EXPECT_TRUE(click(t, nome)) << nome;
    };
    // The project types beside "Tipo do Projeto/Processo", the courts beside
    // "Local que contenha...": the flag is set even when the list is kept.
    clica("SpeedButton27");
    clica("SpeedButton87");
    EXPECT_EQ(MultiSelecaoCancela::tabelas, (QStringList{"rirod_tipop", "rirod_tribunais"}));
    EXPECT_EQ(MultiSelecaoCancela::exibidos, (QStringList{"descricao", "descricao"}));
    EXPECT_TRUE(t->abas()->MultiTipoP);
    EXPECT_TRUE(t->abas()->MultiTribunal);
    // The flag must also reach the filter that the screen hands to the report, not just stay on
    // the tab.
    EXPECT_TRUE(t->Filtro().multiTipoP);
    // The clear buttons empty their look-ups.
    for (const auto& [botao, lista] : {std::pair{"SpeedButton26", "DBLookupComboBox21"}, std::pair{"SB_LimpaPessoaEmprestimo", "dblAdvogadoPesquisa"}}) {
        auto* c = find<QComboBox>(t, lista);
        // Picks the last entry first, so that the clear button has something to undo.
        c->setCurrentIndex(c->count() - 1);
        clica(botao);
        EXPECT_EQ(c->currentIndex(), 0) << botao;
    }
    // Only the start date typed: entering "Fim" keeps the date basis.
    t->PageControl1->setCurrentIndex(0);
    type(t, "DataI", "01012024");
    // Focus goes to another field first, so that leaving the start date and entering the end date
    // are two separate steps.
    find<QLineEdit>(t, "Edit4")->setFocus();
    find<QLineEdit>(t, "DataF")->setFocus();
    // Lets pending events run before the check, so that anything the focus change has queued has
    // taken effect.
    QCoreApplication::processEvents();
    EXPECT_TRUE(find<QRadioButton>(t, "dataUse_0")->isChecked());
    t->close();
    ui_common::unregisterScreen(QStringLiteral("TfrmMultiSelecao"));
}

// Parameterised tests run only once they are instantiated. Without this line none of the fixture's
// tests would be executed.
LAVRIX_INSTANTIATE_DB_TEST(RelProcComportamentoTest);

} // namespace
} // namespace lavrix::test
