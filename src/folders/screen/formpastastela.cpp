/*
 * Gives other parts of the program access to the folder screen without keeping a pointer to it:
 * the open screen is looked up at every call. The calls that open a folder go through garante,
 * which brings the open screen forward or creates one. The others work only on a screen already
 * open, and without one do nothing or return an empty, zero or false value. IniciaNovaMovimentacao
 * combines both ways.
 */
#include "folders/screen/formpastastela.h"

#include "core/access/accesscodes.h"
#include "folders/screen/tform_pastas.h"
#include "folders/search/paginapesquisapastas.h"
#include "platform/ui/prompt.h"
#include "shell/main/childwindows.h"
#include "shell/main/tmain_form.h"
#include "ui_common/acesso.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace lavrix::folders {

QWidget* FormPastasTela::telaAberta() const { return TelaPastasAberta(); }

// The result can be null, for instance when the access right is refused, so callers have to test
// it.
TForm_Pastas* FormPastasTela::garante()
{
    if (TForm_Pastas* aberta = TelaPastasAberta()) {
        // A screen inside an MDI subwindow is activated through its area; one standing alone is
        // shown and raised as a window.
        if (auto* sub = qobject_cast<QMdiSubWindow*>(aberta->parentWidget())) {
            if (sub->mdiArea()) sub->mdiArea()->setActiveSubWindow(sub);
        } else {
            aberta->show();
            aberta->raise();
        }
        return aberta;
    }
    if (shell::TMain_Form* principal = shell::TMain_Form::instancia()) {
        // The screen is passed as a function, which leaves its creation to abreNova together with
        // the access code. A null result passes through the cast below as null.
        QWidget* w = principal->filhas->abreNova([] { return new TForm_Pastas; }, QString::fromLatin1(core::access::Pastas));
        principal->filhas->registra(QStringLiteral("TForm_Pastas"), w);
        return qobject_cast<TForm_Pastas*>(w);
    }
    // Without a main window the right is checked here, before the screen is built.
    if (!ui_common::acessoPermitido(core::access::Pastas, true)) return nullptr;
    auto* tela = new TForm_Pastas;
    // Nothing owns this window, so it deletes itself when closed.
    tela->setAttribute(Qt::WA_DeleteOnClose);
    tela->show();
    return tela;
}

QWidget* FormPastasTela::inicia()
{
    TForm_Pastas* t = garante();
    if (t) t->inicia();
    return t;
}

QWidget* FormPastasTela::abreext(const QString& codigo)
{
    TForm_Pastas* t = garante();
    if (t) t->abreext(codigo);
    return t;
}

QWidget* FormPastasTela::abreextTodosStatus(const QString& codigo)
{
    TForm_Pastas* t = garante();
    if (!t) return nullptr;
    // Set before abreext, so that the wider status choice is already in place when the folder is
    // looked for.
    t->paginaPesquisa().defineStatusPastaTodos();
    t->abreext(codigo);
    return t;
}

void FormPastasTela::PesquisaPastas()
{
    if (TForm_Pastas* t = TelaPastasAberta()) t->PesquisaPastas();
}

QString FormPastasTela::pastaAtual() const
{
    TForm_Pastas* t = TelaPastasAberta();
    return t ? t->pastaAtual() : QString();
}

int FormPastasTela::movimentacaoAtual() const
{
    TForm_Pastas* t = TelaPastasAberta();
    return t ? t->movimentacaoAtual() : 0;
}

void FormPastasTela::AjustaAoPainel()
{
    if (TForm_Pastas* t = TelaPastasAberta()) t->AjustaAoPainel();
}

void FormPastasTela::AbreContasCliente()
{
    if (TForm_Pastas* t = TelaPastasAberta()) t->AbreContasCliente();
}

bool FormPastasTela::gravaLitisconsorcio(const QVariant& litis, const QVariant& litisconsorcio)
{
    TForm_Pastas* t = TelaPastasAberta();
    // False stands both for no open screen and for a save that did not succeed.
    return t && t->gravaLitisconsorcio(litis, litisconsorcio);
}

void FormPastasTela::IniciaNovaMovimentacao(QWidget*, const core::MovimentacaoPredefinida& m)
{
    TForm_Pastas* t = TelaPastasAberta();
    // An open screen is asked about its pending edit first; a refusal stops everything before the
    // folder can change.
    if (t && !t->VerificaPastaEmEdicao()) return;
    // The folder is opened only when it is not already the current one. Case is ignored, so "a12"
    // and "A12" count as the same folder.
    if (!t || t->pastaAtual().compare(m.pasta, Qt::CaseInsensitive) != 0) {
        t = qobject_cast<TForm_Pastas*>(abreext(m.pasta));
        if (!t) return;
    }
    // abreext returns the screen even if the folder was not found. Without this second comparison
    // the movement would start in whatever folder is current.
    if (t->pastaAtual().compare(m.pasta, Qt::CaseInsensitive) != 0) {
        ui::warning(QStringLiteral("A pasta %1 não foi encontrada.").arg(m.pasta));
        return;
    }
    t->IniciaNovaMovimentacao(m);
}

} // namespace lavrix::folders
