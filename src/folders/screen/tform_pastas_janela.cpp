// The folder screen as a window: the main tabs brought to the front and
// locked while a movement is edited, the new movement started from outside,
// the keys, the activation and showing, docking beside the task list and the
// close guard.
#include "folders/screen/tform_pastas.h"
#include "folders/screen/painelbotoespasta.h"
#include "folders/screen/painelinformacoespasta.h"

#include "folders/data/telapastasdados.h"
#include "folders/screen/ajusteclientes.h"
#include "folders/rules/telapastas_regras.h"

#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/audit/audit.h"
#include "core/datamodule/consultasdados.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/bloqueiolancamento.h"
#include "core/routines/contadores.h"
#include "core/routines/documentosged.h"
#include "core/routines/localsettings.h"
#include "core/routines/safesave.h"
#include "core/serviceregistry.h"
#include "core/services/listatarefas.h"
#include "core/services/segurancaregistro.h"
#include "core/services/workflowpastas.h"
#include "core/session.h"
#include "folders/parties/abarelacoes.h"
#include "folders/parties/paineloutraparte.h"
#include "folders/objects/abaobjetos.h"
#include "folders/objects/padroespasta.h"
#include "folders/screen/arvorepastas.h"
#include "folders/screen/comandospasta.h"
#include "folders/screen/comandosrelatoriopastas.h"
#include "folders/record/fnumero_pasta.h"
#include "folders/screen/lancamentospasta.h"
#include "folders/search/montapesquisapastas.h"
#include "folders/search/paginapesquisapastas.h"
#include "folders/tabs/abaanotacao.h"
#include "folders/tabs/abacomplemento.h"
#include "folders/tabs/abacontato.h"
#include "folders/tabs/abacontrole.h"
#include "folders/tabs/abapareceres.h"
#include "folders/tabs/abaprodutos.h"
#include "folders/tabs/abatrabalhista.h"
#include "folders/lawsuits/abaadvogados.h"
#include "folders/lawsuits/abaprocesso.h"
#include "folders/lawsuits/abaprocessopasta.h"
#include "folders/movements/abamovdestaque.h"
#include "folders/movements/abamovdisplay.h"
#include "folders/movements/abamovimentacao.h"
#include "folders/movements/abaprazos.h"
#include "folders/movements/lancamentospainel.h"
#include "folders/tabs/abadocumentosarquivados.h"
#include "folders/tabs/abaopcoes.h"
#include "folders/tabs/abapastasfisicas.h"
#include "folders/tabs/valorescomplemento.h"
#include "platform/dataset/fieldlink.h"
#include "platform/db/dberror.h"
#include "platform/db/query.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "platform/ui/tfrm_nfse_mensagem.h"
#include "ui_common/acesso.h"
#include "ui_common/comunicaerro.h"
#include "ui_common/copiapasta.h"
#include "ui_common/layoutfluxo.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/pickers/tform_entrfin.h"
#include "ui_common/janelascompartilhadas.h"
#include "ui_common/regrasseguranca.h"
#include "ui_common/regrastela.h"
#include "ui_common/screenregistry.h"
#include "ui_common/telarelproc.h"
#include "ui_common/telareldocword.h"
#include "ui_common/telalitis.h"
#include "ui_common/seletores.h"
#include "platform/text/texthelpers.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeView>

#include <algorithm>

namespace lavrix::folders {

namespace {

using db::DataSetState;

using ::lavrix::text::s;
using ::lavrix::text::texto;

// Messages of the close guard, in the order they are tested.
struct EdicaoFechamentoPasta {
    const char* aba;
    const char* nome;
};
const EdicaoFechamentoPasta kFechamentoPasta[] = {
    {"Objetos", "Objetos"},       {"Processo", "Processo"},         {"Movimentação", "Movimentação"},
    {"Documentos Arquiv.", "Documentos Arquivados"}, {"Opções", "Opções"}, {"Títulos", "Títulos"},
    {"Pastas Físicas", "Pastas Físicas"},
};

} // namespace

namespace detalhe_tform_pastas {
QPointer<TForm_Pastas>& telaAberta();
} // namespace detalhe_tform_pastas
using detalhe_tform_pastas::telaAberta;

void TForm_Pastas::ExibeAba(const QString& legenda)
{
    for (int i = 0; i < pgcPastas->count(); ++i)
        if (LegendaAba(pgcPastas, i) == legenda && pgcPastas->isTabVisible(i)) pgcPastas->setCurrentIndex(i);
}

void TForm_Pastas::TravaAbasMovimentacao(bool travar)
{
    if (travar == !m_abasAntesMovimentacao.isEmpty()) return;
    if (travar) {
        // The movement tab stays in front, so its record buttons stay in reach.
        for (int i = 0; i < pgcPastas->count(); ++i)
            if (LegendaAba(pgcPastas, i) == s("Movimentação")) pgcPastas->setCurrentIndex(i);
        for (int i = 0; i < pgcPastas->count(); ++i) {
            m_abasAntesMovimentacao << qMakePair(i, pgcPastas->isTabEnabled(i));
            if (LegendaAba(pgcPastas, i) != s("Movimentação")) pgcPastas->setTabEnabled(i, false);
        }
        m_abasAntesMovimentacao << qMakePair(-1, m_arvore->isEnabled()) << qMakePair(-2, pnlBotoes->isEnabled());
        m_arvore->setEnabled(false);
        pnlBotoes->setEnabled(false);
        return;
    }
    for (const auto& [i, ligado] : std::as_const(m_abasAntesMovimentacao)) {
        if (i >= 0) pgcPastas->setTabEnabled(i, ligado);
        else if (i == -1) m_arvore->setEnabled(ligado);
        else pnlBotoes->setEnabled(ligado);
    }
    m_abasAntesMovimentacao.clear();
}

void TForm_Pastas::AtualizaMovimentacoesAposDebite(int limite)
{
    if (auto* aba = findChild<AbaMovimentacao*>()) aba->atualizaAposDebite(limite);
}

bool TForm_Pastas::IniciaNovaMovimentacao(const core::MovimentacaoPredefinida& movimentacao)
{
    if (pastaAtual().isEmpty()) return false;
    if (!m_novaMovimentacao) {
        ui::information(core::notAvailableMessage());
        return false;
    }
    for (int i = 0; i < pgcPastas->count(); ++i)
        if (LegendaAba(pgcPastas, i) == s("Movimentação")) pgcPastas->setCurrentIndex(i);
    return m_novaMovimentacao(movimentacao);
}

// ------------------------------------------------------------------------ window

void TForm_Pastas::keyPressEvent(QKeyEvent* e)
{
    // Enter on the search page: the search where the installation asks for
    // it, else the next control (a memo keeps its Enter: it never arrives).
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && pesquisaVisivel() &&
        !qobject_cast<QPlainTextEdit*>(focusWidget())) {
        if (enterPesquisa())
            ui::executa(this, [this] { procurar(); });
        else
            focusNextChild();
        e->accept();
        return;
    }
    if (e->modifiers() == Qt::ControlModifier && e->key() == Qt::Key_S) {
        e->accept();
        ui::executa(this, [this] {
            if (!ui::confirm(s("Deseja salvar a ordem das colunas das pastas ?"), s("ATENÇÃO"), ui::PromptKind::Warning))
                return;
            ui_common::GravaLayoutTreeList(this, m_arvore);
            m_arvore->marcaLayoutGravado();
        });
        return;
    }
    if (e->modifiers() == Qt::ControlModifier && e->key() == Qt::Key_R) {
        e->accept();
        ui::executa(this, [this] {
            if (!ui::confirm(s("Deseja realmente restaurar as colunas por padrão ? \nSuas configurações serão apagadas !")))
                return;
            ui_common::LimpaLayoutTreeList(this, m_arvore);
            ui::information(s("Favor fechar o formulário e abrir novamente para que as novas configurações sejam "
                              "aplicadas !"));
        });
        return;
    }
    QWidget::keyPressEvent(e);
}

bool TForm_Pastas::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate) {
        telaAberta() = this;
        if (!m_ativada) {
            m_ativada = true;
            ui::executa(this, [this] { AjustaAoPainel(); });
        }
    }
    return QWidget::event(e);
}

void TForm_Pastas::showEvent(QShowEvent* e)
{
    // The menu sets the folder screen level on the screen it opens.
    bool ok = false;
    const int nivel = property("Tag").toInt(&ok);
    if (ok && nivel != m_nivel) {
        m_nivel = nivel;
        m_pastas->setIdForm(nivel);
    }
    if (!telaAberta()) telaAberta() = this;
    // A phase-history filter does not outlive the screen's showing.
    if (!e->spontaneous() && m_pagina) m_pagina->defineFiltroHistoricoFase({});
    // A shown screen starts without a labour condition (an open labour panel
    // gives its criteria again at the next search).
    if (m_pagina) m_pagina->defineFiltroTrabalhista({});
    QWidget::showEvent(e);
}

void TForm_Pastas::AjustaAoPainel()
{
    QWidget* janela = qobject_cast<QMdiSubWindow*>(parentWidget()) ? parentWidget() : this;
    if (!botoes->chkAjustarPainel->isChecked()) {
        janela->showMaximized();
        core::GravaConfigLocal(s("FORM_PASTAS"), s("AJUSTARAOPAINEL"), s("N"));
        return;
    }
    core::ListaTarefas* lista = core::service<core::ListaTarefas>();
    QWidget* tarefas = lista ? lista->janela() : nullptr;
    if (tarefas && tarefas->isVisible()) {
        janela->showNormal();
        const int largura = janela->window()->width() - tarefas->width() - 25;
        janela->setGeometry(tarefas->width() + 1, tarefas->y(), qMax(largura, 200), tarefas->height());
        janela->show();
    } else {
        janela->showMaximized();
    }
    core::GravaConfigLocal(s("FORM_PASTAS"), s("AJUSTARAOPAINEL"), s("S"));
}

bool TForm_Pastas::fechaGuarda()
{
    for (const EdicaoFechamentoPasta& f : kFechamentoPasta) {
        for (const auto& e : std::as_const(m_edicoes)) {
            if (e.first != s(f.aba) || !e.second || !e.second()) continue;
            ui::warning(s("A aba de ") + s(f.nome) +
                        s(" está em modo de Inserção ou Edição. \nFavor salvar ou cancelar o registro."));
            return false;
        }
    }
    return true;
}

void TForm_Pastas::closeEvent(QCloseEvent* e)
{
    bool pode = true;
    ui::executa(this, [&] { pode = fechaGuarda(); });
    if (!pode) {
        e->ignore();
        return;
    }
    ui::executa(this, [this] {
        if (m_arvore->layoutAlterado() &&
            ui::confirm(s("O sistema identificou que a ordem das colunas do grid de pasta foi alterada, deseja salvar "
                          "esta ordem ?"),
                        s("** ATENÇÃO **"), ui::PromptKind::Warning)) {
            ui_common::GravaLayoutTreeList(this, m_arvore);
        }
        m_arvore->marcaLayoutGravado();
    });
    if (m_pastas->isEditing()) m_pastas->cancel();
    if (m_pastas->isActive()) m_pastas->close();
    m_pagina->gravaOpcoesLocais();
    if (telaAberta() == this) telaAberta() = nullptr;
    QWidget::closeEvent(e);
}
} // namespace lavrix::folders
