/*
 * Lists the standard texts of one movement code in a grid and edits the current one through two
 * memos bound to the same record set. lista() reloads the set for a given CM_Id, and the buttons
 * lead to insere(), edita(), grava(), cancela() and apaga(). State and row changes of the set come
 * back through ajusta(), which sets the buttons and then tells the owner through aoMudarEdicao.
 * The movement's own record set is consulted for the key and code of the current movement.
 */
#include "catalogues/screens/paineltextoscodmov.h"

#include "catalogues/data/consultascodmov.h"
#include "core/audit/audit.h"
#include "core/routines/safesave.h"
#include "core/session.h"
#include "platform/dataset/fieldlink.h"
#include "platform/dataset/recordset.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/cadastro/botoesregistro.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/grid.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace lavrix::catalogues {

using ::lavrix::text::s;

PainelTextosCodMov::PainelTextosCodMov(db::RecordSet* codigos, QWidget* parent) : QWidget(parent), m_codigos(codigos)
{
    m_textos = NovosTextosCodMov(core::database(), this);
    setObjectName(s("Tbs_TextoPadrao"));
    auto* v = new QVBoxLayout(this);
    auto* g = new ui_common::Grid(this);
    g->setObjectName(s("cxGridTextos"));
    ui_common::bindGrid(g, m_textos,
                        {{s("CMT_Id"), s("ID"), 60}, {s("texto"), s("Texto"), 320}, {s("explicacao"), s("Explicação"), 320}});
    v->addWidget(g, 1);
    m_campos = new QWidget(this);
    m_campos->setObjectName(s("pnlTexto"));
    auto* f = new QFormLayout(m_campos);
    f->setContentsMargins(0, 0, 0, 0);
    m_texto = new QPlainTextEdit(m_campos);
    m_texto->setObjectName(s("memTexto"));
    db::bindMemo(m_texto, m_textos, s("texto"));
    auto* explicacao = new QPlainTextEdit(m_campos);
    explicacao->setObjectName(s("memExplicacao"));
    db::bindMemo(explicacao, m_textos, s("explicacao"));
    for (QPlainTextEdit* m : {m_texto, explicacao}) m->setMaximumHeight(80);
    f->addRow(s("Texto"), m_texto);
    f->addRow(s("Explicação"), explicacao);
    v->addWidget(m_campos);
    auto* h = new QHBoxLayout;
    m_insere = ui_common::botao(this, "btnInserirTexto", s("Inserir"));
    m_edita = ui_common::botao(this, "btnEditarTexto", s("Editar"));
    m_grava = ui_common::botao(this, "btnGravarTexto", s("Gravar"));
    m_cancela = ui_common::botao(this, "btnCancelarTexto", s("Cancelar"));
    m_apaga = ui_common::botao(this, "btnApagarTexto", s("Apagar"));
    for (QPushButton* b : {m_insere, m_edita, m_grava, m_cancela, m_apaga}) {
        b->setAutoDefault(false);
        h->addWidget(b);
    }
    h->addStretch();
    v->addLayout(h);
    ui::conecta(m_insere, &QPushButton::clicked, this, [this] { insere(); });
    ui::conecta(m_edita, &QPushButton::clicked, this, [this] { edita(); });
    ui::conecta(m_grava, &QPushButton::clicked, this, [this] { grava(); });
    ui::conecta(m_cancela, &QPushButton::clicked, this, [this] { cancela(); });
    ui::conecta(m_apaga, &QPushButton::clicked, this, [this] { apaga(); });
    // The state signal follows an edit opening or closing; the row signal below it matters because
    // Editar depends on there being a row to edit.
    ui::conecta(m_textos, &db::RecordSet::stateChanged, this, [this](db::DataSetState) { ajusta(); });
    ui::conecta(m_textos, &db::RecordSet::currentChanged, this, [this] { ajusta(); });
}

bool PainelTextosCodMov::editando() const { return m_textos->isEditing(); }

// Derives the enabled flags from the record set alone, so it can be called at any moment. With an
// open but empty list, Inserir and Apagar are on and Editar is off; apaga() then returns through
// its own guard.
void PainelTextosCodMov::ajusta()
{
    const db::RecordSet& t = *m_textos;
    const bool editando = t.isEditing();
    m_insere->setEnabled(!editando);
    m_apaga->setEnabled(!editando);
    m_edita->setEnabled(!editando && t.isActive() && !t.isEmpty());
    m_grava->setEnabled(editando);
    m_cancela->setEnabled(editando);
    m_campos->setEnabled(editando);
    // Calling an empty std::function throws, and the owner may not have set one.
    if (aoMudarEdicao) aoMudarEdicao();
}

void PainelTextosCodMov::lista(const QVariant& cmId)
{
    // An open edit is dropped without a question, so a caller that wants to keep it must not call
    // lista() while editando() is true.
    if (m_textos->isEditing()) m_textos->cancel();
    m_textos->close();
    m_textos->setParam(s("cod"), cmId);
    m_textos->open();
    ajusta();
}

void PainelTextosCodMov::insere()
{
    const QVariant cmId = IdCodMovAtual(*m_codigos);
    // Null, zero or a negative id means the current movement has no stored key yet, and a text
    // inserted now would belong to no code.
    if (cmId.isNull() || cmId.toInt() <= 0) {
        ui::information(s("Conclua a alteração/inclusão no advogado atual antes de executar uma manutenção em Texto 'Padrão' "));
        return;
    }
    if (m_textos->isEditing()) return;
    m_textos->append();
    // The link to the movement is written here because the form offers just the text and its
    // explanation.
    m_textos->setValue(s("CM_Id"), cmId);
    m_texto->setFocus();
}

void PainelTextosCodMov::edita()
{
    db::RecordSet& t = *m_textos;
    if (!t.isActive() || t.isEmpty() || t.isEditing()) return;
    t.edit();
    m_texto->setFocus();
}

void PainelTextosCodMov::grava()
{
    db::RecordSet& t = *m_textos;
    if (!t.isEditing()) return;
    const QString texto = t.value(s("texto")).toString();
    const QString explicacao = t.value(s("explicacao")).toString();
    // One of the two is enough: a blank text with an explanation passes, while spaces in both are
    // refused and the edit stays open.
    if (texto.trimmed().isEmpty() && explicacao.trimmed().isEmpty()) {
        ui::warning(s("Favor preencher o texto ou explicação!"));
        return;
    }
    // The audit row goes with the save, or not at all.
    db::Database base = t.database();
    db::Transaction tr(base);
    // The state is read before the save, while it still tells an insertion from a change. The
    // audit keeps the first 20 characters of text and explanation.
    core::GravaSeg(s("TCodMov_Texto"), t.state() == db::DataSetState::Insert ? s("Inserção") : s("Alteração"), texto.left(20),
                   explicacao.left(20), QString());
    core::DefineChaveGravacao(t, s("CMT_Id"));
    core::GravaDataSet(t, s("Rirod_CodMov_Textos"));
    tr.commit();
}

void PainelTextosCodMov::cancela()
{
    if (m_textos->isEditing()) m_textos->cancel();
}

void PainelTextosCodMov::apaga()
{
    db::RecordSet& t = *m_textos;
    if (!t.isActive() || t.isEmpty() || t.isEditing()) return;
    if (!ui::confirm(s("Deseja realmente excluir o registro?"), s("Excluir"))) return;
    // Taken before the deletion, since the second audit row needs the id once the current row is
    // gone.
    const QString id = t.value(s("CMT_Id")).toString();
    db::Database base = t.database();
    db::Transaction tr(base);
    core::GravaSeg(s("TCodMov_Texto"), s("Exclusão"), t.value(s("texto")).toString().left(20),
                   t.value(s("explicacao")).toString().left(20), QString());
    // Returning here skips commit(), so the audit row written just above is not committed either.
    if (!core::ApagaDataSet(t)) return;
    // The first audit row holds the deleted words; this one ties the deletion to the movement code
    // and the text's id.
    core::GravaSeg(s("TCodMov_Texto"), s("Apagar"), CodigoCodMovAtual(*m_codigos), id, QString());
    tr.commit();
    ajusta();
}

} // namespace lavrix::catalogues
