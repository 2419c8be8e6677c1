// The small operations of the record panel's tab "Conta": the numbering
// buttons, the record's unit list and its clear button (saved at once), the
// contract picker with its label, "Expandir Observação", Enter moving to
// the next field outside the memos and the window maximised when activated.
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/contadores.h"
#include "payables/data/pesquisacprdados.h"
#include "payables/screens/painelregistrocpr.h"
#include "payables/screens/tform_cpr.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "ui_common/decoracao.h"
#include "ui_common/janelastexto.h"
#include "ui_common/listarestrita.h"
#include "ui_common/seletores.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

namespace lavrix::payables {

using ::lavrix::text::s;

// Called by montaEdicao while the screen is being built. It creates the tab's extra buttons and
// ties them, the contract edit and the unit list to their handlers.
void TForm_cpr::montaConta()
{
    // Puts a button beside the field of the given column. NoFocus keeps the cursor in the field
    // being typed in when the button is clicked, and leaves the button out of the Tab order.
    const auto lado = [this](const char* coluna, const char* nome, const QString& texto) {
        auto* b = new QPushButton(texto);
        b->setObjectName(s(nome));
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::NoFocus);
        registro->poeAoLado(s(coluna), b);
        return b;
    };
    Button4 = lado("Numdoc", "Button4", s("Numerar Geral"));
    Button5 = lado("Numdoc", "Button5", s("Numerar Fatura"));
    SpeedButton17 = lado("Unidade", "SpeedButton17", s("X"));
    SpeedButton17->setToolTip(s("Limpar unidade"));
    SpeedButton17->setMaximumWidth(28);
    SpeedButton15 = lado("Contrato", "SpeedButton15", s("..."));
    SpeedButton15->setToolTip(s("Procura no Arquivo"));
    SpeedButton15->setMaximumWidth(28);
    SB_Expandir_Obs = new QPushButton(s("Expandir Observação"), registro->tsComplemento);
    SB_Expandir_Obs->setObjectName(s("SB_Expandir_Obs"));
    SB_Expandir_Obs->setAutoDefault(false);
    if (QLayout* l = registro->tsComplemento->layout()) l->addWidget(SB_Expandir_Obs);
    ui::conecta(Button4, &QPushButton::clicked, this, [this] { NumeraDocumento(s("CPR")); });
    ui::conecta(Button5, &QPushButton::clicked, this, [this] { NumeraDocumento(s("FAT")); });
    ui::conecta(SpeedButton17, &QPushButton::clicked, this, [this] { spUnidadeClick(); });
    ui::conecta(SpeedButton15, &QPushButton::clicked, this, [this] { SpeedButton15Click(); });
    ui::conecta(SB_Expandir_Obs, &QPushButton::clicked, this, [this] { SB_Expandir_ObsClick(); });
    if (QLineEdit* contrato = registro->edit(s("Contrato")))
        ui_common::conectaSaida(contrato, this, [this] { MostraDescricaoContrato(); });
    ui::conecta(registro->DBLookupComboBox5, &QComboBox::activated, this, [this] { DBLookupComboBox5Exit(); });
    // eventFilter depends on this: without it the focus-out and key events of the unit list would
    // never reach the screen.
    registro->DBLookupComboBox5->installEventFilter(this);
}

// Carries the unit list's shown text into UnidadeDescricao, only while a record is being edited
// and the set has that column. An equal text is not written again.
void TForm_cpr::DBLookupComboBox5Exit()
{
    if (!Tcpr.isEditing() || !Tcpr.findField(s("UnidadeDescricao"))) return;
    const QString texto = registro->DBLookupComboBox5->currentText();
    if (Tcpr.value(s("UnidadeDescricao")).toString() != texto) Tcpr.setValue(s("UnidadeDescricao"), texto);
}

bool TForm_cpr::eventFilter(QObject* alvo, QEvent* e)
{
    if (alvo == registro->DBLookupComboBox5) {
        // Focus-out is not consumed: the text is stored and the event still goes on to the list
        // through the last return.
        if (e->type() == QEvent::FocusOut) ui::executa(this, [this] { DBLookupComboBox5Exit(); });
        // A typed letter opens the list on the active units, where the typing goes on.
        if (e->type() == QEvent::KeyPress && registro->DBLookupComboBox5->isEnabled()) {
            auto* k = static_cast<QKeyEvent*>(e);
            // Only a plain printable key opens the list: "a" does, while Ctrl+A, Alt+A, a space or
            // an arrow key go on to the control as usual. Once the list is open, this branch stays
            // out of the way.
            if (!k->text().trimmed().isEmpty() && k->text().at(0).isPrint() &&
                !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && !registro->DBLookupComboBox5->view()->isVisible()) {
                ui::executa(this, [this] {
                    // The present text is stored before the popup opens and the choice can change.
                    DBLookupComboBox5Exit();
                    registro->DBLookupComboBox5->showPopup();
                });
                // The key that opened the list is handed to its search, so the first letter counts
                // too. Returning true then keeps the closed control from handling the same key
                // again.
                if (QWidget* lista = registro->DBLookupComboBox5->view()) lista->setFocus();
                registro->DBLookupComboBox5->view()->keyboardSearch(k->text());
                return true;
            }
        }
    }
    return QWidget::eventFilter(alvo, e);
}

// Maximises the screen when it sits in an MDI child window that is not maximised yet; outside such
// a window it does nothing.
void TForm_cpr::FormActivate()
{
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!sub || sub->isMaximized()) return;
    // A maximised child window never scrolls: on a work area smaller than the
    // screen's least size it stays as it is, and the area scrolls to it.
    if (QMdiArea* area = sub->mdiArea()) {
        // The larger of the hint and the set minimum is taken for width and height apart. With a
        // least size of 1000 x 700 and a visible area of 1200 x 650, the height does not fit and
        // the window keeps its size.
        const QSize minimo = sub->minimumSizeHint().expandedTo(sub->minimumSize());
        const QSize visivel = area->viewport()->size();
        if (minimo.width() > visivel.width() || minimo.height() > visivel.height()) return;
    }
    sub->showMaximized();
}

void TForm_cpr::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    // The event comes on losing activation as well as on gaining it, so isActiveWindow picks out
    // the gain.
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) ui::executa(this, [this] { FormActivate(); });
}

// The edit is secured before the counter is asked, so a refused edit asks for no number. The
// number stays in the open record until the user saves.
void TForm_cpr::NumeraDocumento(const QString& contador)
{
    if (!garanteEdicaoCpr()) return;
    Tcpr.setValue(s("Numdoc"), QString::number(core::ProximoNumero(contador)));
}

// A blank unit returns before any edit is opened. Otherwise the column is set to null and the
// whole record is saved, along with anything else typed in an edit already open.
void TForm_cpr::spUnidadeClick()
{
    if (!Tcpr.isActive() || Tcpr.isEmpty() || Tcpr.value(s("Unidade")).toString().trimmed().isEmpty()) return;
    if (!garanteEdicaoCpr()) return;
    Tcpr.setValue(s("Unidade"), QVariant());
    BtGravaClick();
}

void TForm_cpr::SpeedButton15Click()
{
    if (!garanteEdicaoCpr()) return;
    // The picker starts from the record's client and contract. With no choice returned the
    // contract stays as it was, and the label below is refreshed either way.
    if (const auto escolhido = ui_common::escolheContrato(Tcpr.value(s("Cliente")).toString().trimmed(),
                                                         Tcpr.value(s("Contrato")).toString().trimmed(), false))
        Tcpr.setValue(s("Contrato"), *escolhido);
    MostraDescricaoContrato();
}

// Without an open set or with a blank contract the label is emptied and no description is looked
// up. Line breaks in the description become spaces so that it reads as one line.
void TForm_cpr::MostraDescricaoContrato()
{
    const QString contrato = Tcpr.isActive() ? Tcpr.value(s("Contrato")).toString().trimmed() : QString();
    db::Database db = core::database();
    registro->defineDescricaoContrato(
        contrato.isEmpty() ? QString() : DescricaoContratoCPR(db, contrato).replace(s("\r\n"), s(" ")));
}

void TForm_cpr::SB_Expandir_ObsClick()
{
    if (!Tcpr.isActive()) return;
    // The text comes from the memo and not from the column, so it includes what is being typed.
    const QString obs = registro->DBMemoObs->toPlainText();
    if (obs.isEmpty()) return;
    ui_common::MostraTexto(obs, s("Observações CPR"), this);
}

// Returns true when the key was used to move the focus, false when the caller should let it go on.
// Enter with Shift or Ctrl counts as an ordinary key.
bool TForm_cpr::AvancaComEnter(QKeyEvent* e)
{
    // Enter moves on, as the office's typists expect; memos keep their line breaks.
    if ((e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) || e->modifiers() != Qt::NoModifier) return false;
    QWidget* foco = focusWidget();
    if (qobject_cast<QPlainTextEdit*>(foco) || qobject_cast<QTextEdit*>(foco)) return false;
    focusNextChild();
    return true;
}

} // namespace lavrix::payables
