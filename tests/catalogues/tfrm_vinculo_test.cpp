// The catalogue link editor: every mode's captions, lists and marks; the
// save of marked pairs with its duplicate stop, refusals and audits; the
// delete of selected links; the themes' levels.
#include "catalogues/registercatalogues.h"
#include "catalogues/screens/tfrm_vinculo_movimentacao_decisao.h"
#include "core/serviceregistry.h"
#include "ui_common/screenregistry.h"
#include "ui_common/vinculomovimentacao.h"
#include "core/audit/audit.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "support/screentest.h"
#include "ui_common/grids/codetreemodel.h"
#include "ui_common/grids/grid.h"
#include "platform/text/texthelpers.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QTimer>
#include <QLabel>
#include <QListWidget>
#include <gtest/gtest.h>

using namespace lavrix;
using catalogues::TFrm_Vinculo_Movimentacao_Decisao;

namespace {

using ::lavrix::text::u;

// Fixture for the link editor. It seeds the catalogues that the modes pair up, among them groups
// and inactive rows that some lists must leave out. A test opens the dialog in a mode with abre,
// ticks rows with marca or picks stored links with seleciona, clicks save or delete, and then
// checks the link table, the prompts and the marks that are left.
class VinculoTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // The base SetUp may have skipped or failed, and its return does not stop this one; the
        // seeding below needs a working database.
        if (IsSkipped() || HasFatalFailure()) return;
        core::datamGer().Fecha();
        core::session().userCode = QStringLiteral("adm");
        core::session().access = QStringLiteral("R8M8P8B8D8A8C8T8");
        core::setAuditLogSink([](const QString&) {});
        // Rows meant to be filtered are 1.3, 01.3 and S2, which are inactive, and the groups whose
        // codes end in a dot. SP has two cities, so a list of states must fold them into one
        // entry.
        db().execBatch(
            "INSERT INTO Rirod_CodMov (Codigo, Descricao, Status) VALUES ('1.', 'Grupo', 'Ativo'), "
            "  ('1.1', 'Audiência', 'Ativo'), ('1.2', 'Sentença', 'Ativo'), ('1.3', 'Velha', 'Inativo');"
            "INSERT INTO Rirod_Decisoes (Codigo, Descricao) VALUES ('D.', 'Decisões'), ('D1', 'Procedente'), "
            "  ('D2', 'Improcedente'), ('D3', 'Parcial');"
            "INSERT INTO Rirod_Setor (Codigo, Descricao, Ativo) VALUES ('01.', 'Contencioso', 1), "
            "  ('01.1', 'Cível', 1), ('01.2', 'Trabalhista', 1), ('01.3', 'Fechado', 0);"
            "INSERT INTO Rirod_Codigo (Codigo, Descricao, Ativo) VALUES ('S1', 'Petição', 1), ('S2', 'Parecer', 0);"
            "INSERT INTO Rirod_Causa_Pedir (Cod_Causa_Pedir, Descricao, Status) VALUES ('C1', 'Dano moral', 1), "
            "  ('C.', 'Grupo', 1), ('C2', 'Horas extras', 1);"
            "INSERT INTO Rirod_Causa_Real (Cod_Causa_Real, Descricao, Status) VALUES ('R1', 'Atraso', 1);"
            "INSERT INTO Rirod_Objetos (Codigo, Descricao, Status) VALUES ('O1', 'Indenização', 1), "
            "  ('O2', 'Multa', 0);"
            "INSERT INTO Rirod_Tipo_Objeto (Codigo, Nome) VALUES ('T1', 'Pecuniário');"
            "INSERT INTO Rirod_TipoP (Codigo, Descricao) VALUES ('P1', 'Ação civil'), ('P2', 'Reclamação');"
            "INSERT INTO Rirod_Tribunais (Codigo, Descricao, Instancia) VALUES ('1.', 'Estadual', '999'), "
            "  ('1.1', 'TJSP', '1'), ('1.2', 'TJRJ', '1');"
            "INSERT INTO Rirod_TipoVara (Codigo, Descricao) VALUES ('01', 'Cível'), ('02', 'Família');"
            "INSERT INTO Rirod_Capitais (Cidade, UF) VALUES ('Santos', 'SP'), ('Campinas', 'SP'), ('Niterói', 'RJ');"
            "INSERT INTO Rirod_Unidade (Codigo, Descricao, inativo) VALUES ('U1', 'Matriz', 0), ('U2', 'Filial', 0);"
            "INSERT INTO Rirod_ParecerTemas (Nome, TipoAssunto, Ativo) VALUES ('Tributário', 4, 1), "
            "  ('ICMS', 5, 1), ('Sem nível', 0, 1);");
    }
    void TearDown() override
    {
        core::setAuditLogSink({});
        core::session().clear();
        ScreenTest::TearDown();
    }

    // The mode and the origin are set before show, because captions, lists and first marks are
    // checked as soon as the dialog is up. In these tests codigo names the origin in most modes,
    // chave names it for units and themes, and tipo is used for themes only. Left empty, no row is
    // marked at the start.
    TFrm_Vinculo_Movimentacao_Decisao* abre(const char* modo, const char* codigo = "", const char* chave = "",
                                            const char* tipo = "")
    {
        auto* t = new TFrm_Vinculo_Movimentacao_Decisao;
        t->TipoVinculo = u(modo);
        t->CodigoOrigem = u(codigo);
        t->ChaveOrigem = u(chave);
        t->TipoAssuntoOrigem = u(tipo);
        return show(t);
    }
    static QStringList linhas(QListWidget* l)
    {
        QStringList r;
        for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
        return r;
    }
    static QStringList marcadas(QListWidget* l)
    {
        QStringList r;
        for (int i = 0; i < l->count(); ++i)
            if (l->item(i)->checkState() == Qt::Checked) r << l->item(i)->text();
        return r;
    }
    // Only adds marks: rows ticked by the origin stay ticked, and a text that is not in the list
    // is passed over silently.
    static void marca(QListWidget* l, const QStringList& textos)
    {
        for (int i = 0; i < l->count(); ++i)
            if (textos.contains(l->item(i)->text())) l->item(i)->setCheckState(Qt::Checked);
    }
    // Selects the tree's rows whose field holds one of the values.
    static void seleciona(TFrm_Vinculo_Movimentacao_Decisao* t, const QString& campo, const QStringList& valores)
    {
        ui_common::Grid* g = t->Cx_Vinculo;
        auto* arvore = qobject_cast<ui_common::CodeTreeModel*>(g->sourceModel());
        QItemSelectionModel* sel = g->view()->selectionModel();
        // Held in a std::function because the lambda calls itself for the children of each row.
        std::function<void(const QModelIndex&)> percorre = [&](const QModelIndex& pai) {
            for (int r = 0; r < g->gridModel()->rowCount(pai); ++r) {
                const QModelIndex i = g->gridModel()->index(r, 0, pai);
                // Position in the tree is not position in the record set, since links are nested.
                // The view index is taken back to the source model first, and the tree model then
                // gives the record's row.
                const int linha = arvore->recordRow(g->gridModel()->sourceIndex(i));
                // Select adds to the selection instead of replacing it, so all matching links add
                // up, and Rows extends each one over the full row.
                if (valores.contains(t->Qry_Rirod_Mov_Decisao->valueAt(linha, campo).toString()))
                    sel->select(i, QItemSelectionModel::Select | QItemSelectionModel::Rows);
                // Links that share their left side hang under the first of them, so without this
                // descent the nested ones would never be selected.
                percorre(i);
            }
        };
        percorre({});
    }
    // A table name cannot be bound as a parameter, so it is put into the text; the callers pass
    // fixed names.
    int links(const char* tabela) { return scalar(u("SELECT COUNT(*) FROM %1").arg(u(tabela))).toInt(); }
};

TEST_P(VinculoTest, EveryModeShowsItsCatalogues)
{
    // A sector at the top level that is not a group, because its code has no final dot. The modes
    // with sectors must offer it next to 01.1 and 01.2.
    db().execBatch("INSERT INTO Rirod_Setor (Codigo, Descricao, Ativo) VALUES ('02', 'Consultivo', 1);");
    const int matriz = scalar("SELECT PU_ID FROM Rirod_Unidade WHERE Codigo = 'U1'").toInt();
    // The theme ids are generated by the database, so the expected labels and the origin key are
    // built from looked-up values.
    const int tributario = scalar("SELECT PT_Id FROM Rirod_ParecerTemas WHERE Nome = 'Tributário'").toInt();
    const int icms = scalar("SELECT PT_Id FROM Rirod_ParecerTemas WHERE Nome = 'ICMS'").toInt();
    // Kept in a variable of its own because the case stores only a pointer into it; a temporary
    // would be gone before the loop reads it.
    const QByteArray chaveTema = QByteArray::number(tributario);
    struct Caso {
        const char* modo;
        const char* codigo;
        const char* chave;
        const char* tipo;
        const char* janela;
        const char* esquerda;
        const char* direita;
        QStringList linhasEsq;
        QStringList linhasDir;
        QStringList marcadaEsq;
        QStringList marcadaDir;
    };
    const QString temaT = QString::number(tributario) + u(" - Tributário");
    const QString temaI = QString::number(icms) + u(" - ICMS");
    // The origin marks the side where its catalogue is shown: 1.2 ticks the left list in
    // Movimentacao_Decisao, while 1.1 ticks the right one in Movimentacao_Setor, where movements
    // are on the right. Filters also depend on the mode. Object O2, with status 0, is missing from
    // Objeto_Decisao but offered by the two other object modes, and the group D. appears for
    // movements but not for objects. Units are ordered by description, so U2 Filial precedes U1
    // Matriz.
    const Caso casos[] = {
        {"Movimentacao_TipoServico", "S1", "", "", "Vínculo do Tipo de Serviço com a Movimentação", "Tipo de Serviço",
         "Movimentação", {u("S1 - Petição")}, {u("1.1 - Audiência"), u("1.2 - Sentença")}, {u("S1 - Petição")}, {}},
        {"Movimentacao_Decisao", "1.2", "", "", "Vínculo movimentação e decisão", "Movimentação", "Decisão",
         {u("1.1 - Audiência"), u("1.2 - Sentença")},
         {u("D. - Decisões"), u("D1 - Procedente"), u("D2 - Improcedente"), u("D3 - Parcial")}, {u("1.2 - Sentença")}, {}},
        {"Movimentacao_Setor", "1.1", "", "", "Vínculo do Setor de Custo com a Movimentação", "Setor de Custo",
         "Movimentação", {u("01.1 - Cível"), u("01.2 - Trabalhista"), u("02 - Consultivo")},
         {u("1.1 - Audiência"), u("1.2 - Sentença")}, {}, {u("1.1 - Audiência")}},
        {"CausaPedir_Objeto", "", "", "", "Vínculo Causa de Pedir e Objeto", "Causa de Pedir", "Objeto",
         {u("C1 - Dano moral"), u("C2 - Horas extras")}, {u("O1 - Indenização"), u("O2 - Multa")}, {}, {}},
        {"CausaPedir_SetorCusto", "C2", "", "", "Vinculo Causa de Pedir e Setor de Custo", "Causa de Pedir",
         "Setor de Custo", {u("C1 - Dano moral"), u("C2 - Horas extras")},
         {u("01.1 - Cível"), u("01.2 - Trabalhista"), u("02 - Consultivo")}, {u("C2 - Horas extras")}, {}},
        {"CausaPedir_CausaReal", "C1", "", "", "Vínculo Causa de Pedir e Causa Real", "Causa de Pedir", "Causa Real",
         {u("C1 - Dano moral"), u("C2 - Horas extras")}, {u("R1 - Atraso")}, {u("C1 - Dano moral")}, {}},
        {"Objeto_Decisao", "", "", "", "Vínculo da Objeto com Decisão", "Objeto", "Decisão", {u("O1 - Indenização")},
         {u("D1 - Procedente"), u("D2 - Improcedente"), u("D3 - Parcial")}, {}, {}},
        {"Objeto_TipoObjeto", "", "", "", "Vínculo Objeto com Tipo de Objeto", "Objeto", "Tipo de Objeto",
         {u("O1 - Indenização"), u("O2 - Multa")}, {u("T1 - Pecuniário")}, {}, {}},
        {"SetorCusto_TipoProcesso", "P2", "", "", "Vínculo do Setor de Custo com o Tipo de Processo", "Setor de Custo",
         "Tipo de Processo", {u("01.1 - Cível"), u("01.2 - Trabalhista"), u("02 - Consultivo")},
         {u("P1 - Ação civil"), u("P2 - Reclamação")}, {}, {u("P2 - Reclamação")}},
        {"Tribunal_TipoVara", "1.2", "", "", "Vínculo Tribunais com Tipos de Vara", "Tribunais", "Tipos de Vara",
         {u("1.1 - TJSP"), u("1.2 - TJRJ")}, {u("01 - Cível"), u("02 - Família")}, {u("1.2 - TJRJ")}, {}},
        {"Tribunal_UF", "1.1", "", "", "Vínculo Tribunais com UF", "Tribunais", "UF", {u("1.1 - TJSP"), u("1.2 - TJRJ")},
         {u("RJ"), u("SP")}, {u("1.1 - TJSP")}, {}},
        {"Tribunal_SetorCusto", "", "", "", "Vínculo Tribunais com Setor de Custo", "Tribunais", "Setor de Custo",
         {u("1.1 - TJSP"), u("1.2 - TJRJ")}, {u("01.1 - Cível"), u("01.2 - Trabalhista"), u("02 - Consultivo")}, {}, {}},
        // A group sector is never offered to the units.
        {"Arquivos_Unidade", "", "U1", "", "Vínculo unidade e setor de custo", "Unidade", "Setor",
         {u("U2 - Filial"), u("U1 - Matriz")}, {u("01.1 - Cível"), u("01.2 - Trabalhista"), u("02 - Consultivo")},
         {u("U1 - Matriz")}, {}},
        // The themes: type 4 is linked with type 5, type 5 with type 0.
        {"Arquivos_ParecerTemas", "", chaveTema.constData(), "4", "Vínculo de Temas", "Tema", "Vínculo", {temaT},
         {temaI}, {temaT}, {}},
        {"Arquivos_ParecerTemas", "", "", "5", "Vínculo de Temas", "Tema", "Vínculo", {temaI},
         {QString::number(scalar("SELECT PT_Id FROM Rirod_ParecerTemas WHERE Nome = 'Sem nível'").toInt()) + u(" - Sem nível")},
         {}, {}},
        // A theme without a subject type is offered nothing.
        {"Arquivos_ParecerTemas", "", "", "", "Vínculo de Temas", "Tema", "Vínculo", {}, {}, {}, {}},
        // An unknown mode keeps the default captions and empty lists.
        {"movimentacao_decisao", "1.1", "", "", "Vínculo movimentação e decisão", "Movimentação :", "Decisão :", {}, {},
         {}, {}},
    };
    (void)matriz;
    for (const Caso& c : casos) {
        auto* t = abre(c.modo, c.codigo, c.chave, c.tipo);
        EXPECT_EQ(t->windowTitle(), u(c.janela)) << c.modo;
        EXPECT_EQ(t->Lbl_Esquerda->text(), u(c.esquerda)) << c.modo;
        EXPECT_EQ(t->Lbl_Direita->text(), u(c.direita)) << c.modo;
        EXPECT_EQ(linhas(t->Check_Esquerda), c.linhasEsq) << c.modo;
        EXPECT_EQ(linhas(t->Check_Direita), c.linhasDir) << c.modo;
        EXPECT_EQ(marcadas(t->Check_Esquerda), c.marcadaEsq) << c.modo;
        EXPECT_EQ(marcadas(t->Check_Direita), c.marcadaDir) << c.modo;
        // Opening never prompts, not even with an unknown mode or a theme without a type.
        EXPECT_TRUE(prompts.records().isEmpty()) << c.modo;
        t->close();
    }
}

TEST_P(VinculoTest, SavesEveryMarkedPairInOrder)
{
    // Counts the calls back to the register that opened the editor.
    int atualizacoes = 0;
    auto* t = abre("Movimentacao_Decisao", "1.1");
    t->AtualizaOrigem = [&] { ++atualizacoes; };
    // Movement 1.1 is already ticked by the origin, so this makes two movements against three
    // decisions, six pairs in all.
    marca(t->Check_Esquerda, {u("1.2 - Sentença")});
    marca(t->Check_Direita, {u("D1 - Procedente"), u("D2 - Improcedente"), u("D3 - Parcial")});
    EXPECT_TRUE(click(t, "Btn_Gravar"));
    const QVariantList pares = [&] {
        QVariantList r;
        // Sorted by the generated id, the rows come back in the order they were inserted: all
        // decisions of 1.1 first, then those of 1.2.
        db::Query q = db().select("SELECT cod_movimentacao, cod_decisao FROM Rirod_Mov_Decisao ORDER BY id_mov_decisao");
        while (q.next()) r << q.value(0).toString() + u("/") + q.value(1).toString();
        return r;
    }();
    EXPECT_EQ(pares, (QVariantList{u("1.1/D1"), u("1.1/D2"), u("1.1/D3"), u("1.2/D1"), u("1.2/D2"), u("1.2/D3")}));
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.records()[0].kind, ui::PromptKind::Confirmation);
    EXPECT_EQ(prompts.lastText(), u("Registro inserido com Sucesso!"));
    // Called once for the whole save, not once per pair.
    EXPECT_EQ(atualizacoes, 1);
    // A complete save clears both lists, the mark set by the origin included.
    EXPECT_TRUE(marcadas(t->Check_Esquerda).isEmpty());
    EXPECT_TRUE(marcadas(t->Check_Direita).isEmpty());
    EXPECT_EQ(t->Qry_Rirod_Mov_Decisao->recordCount(), 6);
    // The links of one movement hang under its first link.
    EXPECT_EQ(t->Cx_Vinculo->gridModel()->rowCount({}), 2);
}

TEST_P(VinculoTest, ADuplicatePairStopsTheSave)
{
    db().exec("INSERT INTO Rirod_Mov_Setor (cod_movimentacao, cod_setor) VALUES ('1.1', '01.2')");
    int atualizacoes = 0;
    auto* t = abre("Movimentacao_Setor", "1.1");
    t->AtualizaOrigem = [&] { ++atualizacoes; };
    // Pairs in order: 01.1 with 1.1, 1.2, then 01.2 with 1.1 (stored) and 1.2.
    marca(t->Check_Esquerda, {u("01.1 - Cível"), u("01.2 - Trabalhista")});
    // The origin has already ticked 1.1 on this side, so both movements are marked.
    marca(t->Check_Direita, {u("1.2 - Sentença")});
    EXPECT_TRUE(click(t, "Btn_Gravar"));
    // One stored link plus the two pairs of 01.1. Pairs written before the duplicate was met are
    // kept.
    EXPECT_EQ(links("Rirod_Mov_Setor"), 3);
    // This pair comes after the duplicate in the order, so it is never written.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Mov_Setor WHERE cod_setor = '01.2' AND cod_movimentacao = '1.2'").toInt(), 0);
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.records()[0].kind, ui::PromptKind::Warning);
    EXPECT_EQ(prompts.lastText(), u("*** ATENÇÃO ***\nA Movimentação \"1.1\" - \"Audiência\" já está vinculada com o Setor "
                                    "de Custo \"01.2\" - \"Trabalhista\" "));
    // A stopped save does not call the register back, and it leaves the marks as they were.
    EXPECT_EQ(atualizacoes, 0);
    EXPECT_EQ(marcadas(t->Check_Esquerda).size(), 2);
}

TEST_P(VinculoTest, DuplicateWarningsOfTheOtherShapes)
{
    const int tributario = scalar("SELECT PT_Id FROM Rirod_ParecerTemas WHERE Nome = 'Tributário'").toInt();
    const int icms = scalar("SELECT PT_Id FROM Rirod_ParecerTemas WHERE Nome = 'ICMS'").toInt();
    db().exec("INSERT INTO Rirod_Mov_Decisao (cod_movimentacao, cod_decisao) VALUES ('1.1', 'D2')");
    db().exec("INSERT INTO Rirod_Tribunais_UF (Cod_Tribunal, UF) VALUES ('1.1', 'SP')");
    // A theme link joins two rows of the same table, a parent and a child, by their ids.
    db().exec("INSERT INTO Rirod_ParecerTemasAssoc (PTA_IdPai, PTA_IdFilho) VALUES (:p, :f)", {{"p", tributario}, {"f", icms}});
    const QByteArray chaveTema = QByteArray::number(tributario);
    struct Caso {
        const char* modo;
        const char* codigo;
        const char* chave;
        const char* tipo;
        QString direita;
        QString aviso;
    };
    // The left side of each pair is ticked by the origin, so only the right one is marked in the
    // loop. The wording depends on the mode: the decision warning names the right side first, the
    // two others the left, and a state is shown by its code alone.
    const Caso casos[] = {
        {"Movimentacao_Decisao", "1.1", "", "", u("D2 - Improcedente"),
         u("A Decisão D2 - \"Improcedente\" já está vinculada com a Movimentação 1.1 - \"Audiência\" ")},
        {"Tribunal_UF", "1.1", "", "", u("SP"), u("O Tribunal \"1.1\" - \"TJSP\" já está vinculado com a UF \"SP\" ")},
        {"Arquivos_ParecerTemas", "", chaveTema.constData(), "4", QString::number(icms) + u(" - ICMS"),
         u("O Tema %1 - \"Tributário\" já está vinculado com o registro %2 - \"ICMS\" ").arg(tributario).arg(icms)},
    };
    for (const Caso& c : casos) {
        prompts.clear();
        auto* t = abre(c.modo, c.codigo, c.chave, c.tipo);
        marca(t->Check_Direita, {c.direita});
        click(t, "Btn_Gravar");
        // All warnings share this heading and differ in the sentence after it.
        EXPECT_EQ(prompts.lastText(), u("*** ATENÇÃO ***\n") + c.aviso) << c.modo;
        t->close();
    }
}

TEST_P(VinculoTest, NothingMarkedWritesNothing)
{
    for (const char* modo : {"Movimentacao_Decisao", "Modo_Inexistente"}) {
        prompts.clear();
        // Opened without an origin, so nothing is marked to begin with.
        auto* t = abre(modo);
        // In the first mode this ticks one side only, which makes no pair. In the unknown mode the
        // lists are empty and nothing is ticked at all. Both must end in a single warning.
        marca(t->Check_Esquerda, {u("1.1 - Audiência")});
        click(t, "Btn_Gravar");
        EXPECT_EQ(links("Rirod_Mov_Decisao"), 0) << modo;
        ASSERT_EQ(prompts.records().size(), 1) << modo;
        EXPECT_EQ(prompts.records()[0].kind, ui::PromptKind::Warning) << modo;
        EXPECT_FALSE(prompts.lastText().contains(u("Sucesso"))) << modo;
        t->close();
    }
}

TEST_P(VinculoTest, ARefusedPairIsCountedAndTheRestGoesOn)
{
    // The refusal comes from the database itself, through a trigger that rejects object O1. SQLite
    // and PostgreSQL write triggers differently, but both raise the same text, which is looked for
    // in the prompt.
    if (db().engine() == db::Engine::SQLite) {
        db().exec("CREATE TRIGGER TR_Recusa BEFORE INSERT ON Rirod_Objeto_TipoObj WHEN NEW.cod_objeto = 'O1' "
                  "BEGIN SELECT RAISE(ABORT, 'objeto bloqueado'); END");
    } else {
        db().exec("CREATE FUNCTION fn_recusa() RETURNS trigger AS $$ BEGIN "
                  "IF NEW.cod_objeto = 'O1' THEN RAISE EXCEPTION 'objeto bloqueado'; END IF; RETURN NEW; END $$ LANGUAGE plpgsql");
        db().exec("CREATE TRIGGER TR_Recusa BEFORE INSERT ON Rirod_Objeto_TipoObj FOR EACH ROW EXECUTE FUNCTION fn_recusa()");
    }
    auto* t = abre("Objeto_TipoObjeto");
    // O1 is refused first and O2 is tried afterwards, so a stored link for O2 shows that the loop
    // went on. A duplicate, by contrast, ends the save.
    marca(t->Check_Esquerda, {u("O1 - Indenização"), u("O2 - Multa")});
    marca(t->Check_Direita, {u("T1 - Pecuniário")});
    click(t, "Btn_Gravar");
    EXPECT_EQ(links("Rirod_Objeto_TipoObj"), 1);
    // One error for the refused pair, then the closing summary, which counts one inserted and one
    // refused by the database.
    ASSERT_EQ(prompts.records().size(), 2);
    EXPECT_EQ(prompts.records()[0].kind, ui::PromptKind::Error);
    EXPECT_TRUE(prompts.records()[0].text.startsWith(u("Erro interno no Sistema!\nErro: ")));
    EXPECT_TRUE(prompts.records()[0].text.contains(u("objeto bloqueado")));
    const QString fim = prompts.lastText();
    EXPECT_FALSE(fim.contains(u("Sucesso")));
    EXPECT_TRUE(fim.contains(u("inseridos: 1"))) << fim.toStdString();
    EXPECT_TRUE(fim.contains(u("banco de dados: 1"))) << fim.toStdString();
}

TEST_P(VinculoTest, DeletesTheSelectedLinksInOneStatement)
{
    db().execBatch("INSERT INTO Rirod_Tribunais_TipoVara (Cod_Tribunal, Cod_TipoVara) VALUES ('1.1', '01'), ('1.1', '02'), "
                   "  ('1.2', '01'), ('1.2', '02');");
    auto* t = abre("Tribunal_TipoVara", "1.1");
    // Apagar with rows but none selected asks for a selection.
    click(t, "Btn_Excluir");
    // Having a current row is not enough: without a selection nothing is deleted and no
    // confirmation is asked.
    EXPECT_EQ(prompts.lastText(), u("Favor selecionar um registro."));
    EXPECT_EQ(links("Rirod_Tribunais_TipoVara"), 4);

    prompts.clear();
    // Collects three of the four ids, leaving out 1.2 with 02. The selection therefore spans both
    // courts and includes nested rows.
    const QStringList ids = [&] {
        QStringList r;
        db::Query q = db().select("SELECT Id FROM Rirod_Tribunais_TipoVara WHERE NOT (Cod_Tribunal = '1.2' AND Cod_TipoVara = '02')");
        while (q.next()) r << q.value(0).toString();
        return r;
    }();
    seleciona(t, u("Id"), ids);
    // Queued before the click, because the confirmation is answered while the click is being
    // handled.
    prompts.answer(ui::Answer::Yes);
    click(t, "Btn_Excluir");
    // Three links are deleted after a single question.
    EXPECT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.records()[0].text, u("Tem certeza que deseja excluir este registro?"));
    EXPECT_EQ(links("Rirod_Tribunais_TipoVara"), 1);
    EXPECT_EQ(scalar("SELECT Cod_TipoVara FROM Rirod_Tribunais_TipoVara WHERE Cod_Tribunal = '1.2'").toString(), u("02"));
    // The list is read again after the delete, so it shows the one link that is left.
    EXPECT_EQ(t->Qry_Rirod_Mov_Decisao->recordCount(), 1);

    // An empty list asks nothing.
    prompts.clear();
    // The rows are removed directly in the database and a new dialog is opened, so that its list
    // is empty from the start.
    db().exec("DELETE FROM Rirod_Tribunais_TipoVara");
    t->close();
    auto* vazio = abre("Tribunal_TipoVara");
    click(vazio, "Btn_Excluir");
    EXPECT_TRUE(prompts.records().isEmpty());
}

TEST_P(VinculoTest, UnitLinksAreAudited)
{
    // The dialog is opened with the unit's code, U1, but the link table holds the numeric ids of
    // unit and sector, so both are looked up for the checks.
    const int matriz = scalar("SELECT PU_ID FROM Rirod_Unidade WHERE Codigo = 'U1'").toInt();
    const int civel = scalar("SELECT Id FROM Rirod_Setor WHERE Codigo = '01.1'").toInt();
    auto* t = abre("Arquivos_Unidade", "", "U1");
    marca(t->Check_Direita, {u("01.1 - Cível")});
    click(t, "Btn_Gravar");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Unidade_Setor_Assoc WHERE Id_Unidade = :u AND Id_Setor = :s",
                     {{"u", matriz}, {"s", civel}})
                  .toInt(),
              1);
    // On an insert the audit names the link table in par1, the unit id in par2 and the sector id
    // in Cliente. The ids are compared as text, hence the conversions.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TQrySetorCusto' AND Operacao = 'Inserir' "
                     "AND par1 = 'Rirod_Unidade_Setor_Assoc' AND par2 = :u AND Cliente = :s",
                     {{"u", QString::number(matriz)}, {"s", QString::number(civel)}})
                  .toInt(),
              1);
    // Read before the delete, as the audit check below needs the id when the row is already gone.
    const QString id = scalar("SELECT Id_Unidade_Setor_Assoc FROM Rirod_Unidade_Setor_Assoc").toString();
    // The list names this key differently from the table's own column, and seleciona looks the
    // value up by the list's name, so it has to be spelled exactly like this.
    seleciona(t, u("USA_Unidade_Setor_Asssoc"), {id});
    prompts.answer(ui::Answer::Yes);
    click(t, "Btn_Excluir");
    EXPECT_EQ(links("Rirod_Unidade_Setor_Assoc"), 0);
    // On a delete par2 holds the name of the key column and Cliente its value, unlike the insert
    // above.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TQrySetorCusto' AND Operacao = 'Excluir' "
                     "AND par2 = 'Id_Unidade_Setor_Assoc' AND Cliente = :c",
                     {{"c", id}})
                  .toInt(),
              1);
}

// A register opens the editor through the registry with its origin: the
// unit's code arrives as the key the unit links are kept by.
TEST_P(VinculoTest, ARegisterOpensTheEditorWithItsOrigin)
{
    // Makes the editor known by name; without this the first call below would end like the last
    // one.
    catalogues::registerCatalogues();
    QString janela;
    QStringList marcada;
    // The call that opens the editor blocks until the dialog closes, so the check is queued
    // beforehand and runs inside the dialog's own event loop. It copies the title and the marks
    // out, because the dialog cannot be inspected after the call.
    QTimer::singleShot(0, [&] {
        if (auto* t = qobject_cast<TFrm_Vinculo_Movimentacao_Decisao*>(QApplication::activeModalWidget())) {
            janela = t->windowTitle();
            marcada = marcadas(t->Check_Esquerda);
            // Closes the dialog; without it the modal call would not return and the test would
            // hang.
            t->reject();
        }
    });
    ui_common::OrigemVinculo origem;
    origem.tipo = QStringLiteral("Arquivos_Unidade");
    origem.chave = QStringLiteral("U1");
    EXPECT_TRUE(ui_common::AbreVinculoMovimentacao(nullptr, origem));
    EXPECT_EQ(janela, u("Vínculo unidade e setor de custo"));
    EXPECT_EQ(marcada, QStringList{u("U1 - Matriz")});
    // With the screen removed from the registry the same call must return false and say that the
    // function is not available.
    ui_common::unregisterScreen(QStringLiteral("TFrm_Vinculo_Movimentacao_Decisao"));
    EXPECT_FALSE(ui_common::AbreVinculoMovimentacao(nullptr, origem));
    EXPECT_EQ(prompts.lastText(), core::notAvailableMessage());
}

// Covers the suite named here only; the suite derived from it further down needs a line of its
// own.
LAVRIX_INSTANTIATE_DB_TEST(VinculoTest);

} // namespace

#include "catalogues/screens/tfrm_vinculo_movimentacao_setor.h"

namespace {

using catalogues::TFrm_Vinculo_Movimentacao_Setor;

// Takes over the seeds and helpers of VinculoTest under its own suite name, so the inherited tests
// are not run a second time. The dialog is a different class and is shown directly, without abre.
class VinculoSetorTest : public VinculoTest {};

TEST_P(VinculoSetorTest, LinksCodesToSectorsSkippingStoredPairs)
{
    int atualizacoes = 0;
    auto* t = show(new TFrm_Vinculo_Movimentacao_Setor);
    t->AtualizaOrigem = [&] { ++atualizacoes; };
    EXPECT_EQ(t->windowTitle(), u("Vinculo movimentação e setor de custo"));
    EXPECT_EQ(t->Lbl_Esquerda->text(), u("Movimentação :"));
    // Groups and inactive codes or sectors are never offered.
    EXPECT_EQ(linhas(t->Check_Esquerda), QStringList({u("1.1 - Audiência"), u("1.2 - Sentença")}));
    // Sector 02 is missing because only the test of all modes inserts it.
    EXPECT_EQ(linhas(t->Check_Direita), QStringList({u("01.1 - Cível"), u("01.2 - Trabalhista")}));
    // This dialog offers no delete button.
    EXPECT_FALSE(find<QWidget>(t, "Btn_Excluir")->isVisibleTo(t));

    // The cases build on each other: stored links stay from one to the next, so total is the
    // running count of the table and the order of the cases matters.
    struct Caso {
        QStringList codigos;
        QStringList setores;
        int total;
        QString mensagem;
    };
    // Two codes and two sectors give four pairs. The second run meets the same four, so the table
    // stays at 4 and the message reports 0 and 4. The third marks a sector without a code, which
    // makes no pair. Unlike the editor above, this dialog passes over stored pairs instead of
    // stopping at the first.
    const Caso casos[] = {
        {{u("1.1 - Audiência"), u("1.2 - Sentença")}, {u("01.1 - Cível"), u("01.2 - Trabalhista")}, 4,
         u("Registro inserido com sucesso!")},
        // The same run again inserts nothing and says so.
        {{u("1.1 - Audiência"), u("1.2 - Sentença")}, {u("01.1 - Cível"), u("01.2 - Trabalhista")}, 4,
         catalogues::MensagemContagemVinculos(0, 4, 0)},
        {{}, {u("01.1 - Cível")}, 4, catalogues::MensagemNadaMarcado()},
    };
    for (const Caso& c : casos) {
        prompts.clear();
        marca(t->Check_Esquerda, c.codigos);
        marca(t->Check_Direita, c.setores);
        click(t, "Btn_Gravar");
        EXPECT_EQ(links("Rirod_Mov_Setor"), c.total);
        EXPECT_EQ(prompts.lastText(), c.mensagem);
        // Run between the cases because marca only adds marks: the third case needs the list of
        // codes without any.
        t->Btn_CancelarClick();
    }
    // Two calls over three saves, so the callback does not run per inserted pair, which would give
    // four.
    EXPECT_EQ(atualizacoes, 2);
    EXPECT_EQ(t->Qry_Rirod_Mov_Decisao->recordCount(), 4);
}

// Instantiation goes by suite name, so the line for VinculoTest does not cover the test above.
LAVRIX_INSTANTIATE_DB_TEST(VinculoSetorTest);

} // namespace
