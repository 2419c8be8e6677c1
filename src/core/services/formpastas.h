#pragma once
// The case-folder screen as other subsystems reach it (agenda, publications,
// expenses, time sheets, co-litigant screens, deadline compliance), in place
// of a global reference to the open screen. The folders subsystem installs
// it at start; callers use requireService<FormPastas>() so that, without it,
// the user is told the function is not available.
#include <QString>
#include <QVariant>

class QWidget;

namespace lavrix::core {

class FormPastas {
public:
    virtual ~FormPastas() = default;

    // The open folder screen, nullptr when none is open.
    virtual QWidget* telaAberta() const = 0;
    // Shows the open screen, or creates one, and prepares it (inicia).
    virtual QWidget* inicia() = 0;
    // inicia, then the folder code into "Número da pasta (exato)" and the
    // search, which leaves that folder current (none when it does not exist).
    virtual QWidget* abreext(const QString& codigo) = 0;
    // abreext with the search's folder status set to "Todos" first, so the
    // folder is found whatever its status. A folder screen without that
    // filter opens as abreext.
    virtual QWidget* abreextTodosStatus(const QString& codigo) { return abreext(codigo); }
    // Runs the folder search of the open screen again (nothing when closed).
    virtual void PesquisaPastas() = 0;
    // Codigo_Comp of the open screen's current folder; empty when no screen
    // or no folder.
    virtual QString pastaAtual() const = 0;
    // Ident of the current movement of the open screen's movement tab; 0
    // when none.
    virtual int movimentacaoAtual() const = 0;
    // Docks the open screen beside the task list, or maximises it (the task
    // list calls it when it is resized).
    virtual void AjustaAoPainel() = 0;
    // Reloads the identifier accounts of the current folder's client.
    virtual void AbreContasCliente() = 0;
    // The co-litigant screens' save of the current folder: only Litis and
    // litisconsorcio are written, without the folder's save check but with
    // the folder's movement permission. False when nothing was saved (the
    // user was told why).
    virtual bool gravaLitisconsorcio(const QVariant& litis, const QVariant& litisconsorcio) = 0;
    // (The new movement with preset values is core::NovaMovimentacaoPasta,
    // installed by the same subsystem.)
};

} // namespace lavrix::core
