#pragma once
// The folder screen as other subsystems reach it (core::FormPastas): the
// open screen, or a new child window of the main window when none is open.
#include "core/services/formpastas.h"
#include "core/services/novamovimentacao.h"

namespace lavrix::folders {

class TForm_Pastas;

class FormPastasTela : public core::FormPastas, public core::NovaMovimentacaoPasta {
public:
    QWidget* telaAberta() const override;
    QWidget* inicia() override;
    QWidget* abreext(const QString& codigo) override;
    QWidget* abreextTodosStatus(const QString& codigo) override;
    void PesquisaPastas() override;
    QString pastaAtual() const override;
    int movimentacaoAtual() const override;
    void AjustaAoPainel() override;
    void AbreContasCliente() override;
    bool gravaLitisconsorcio(const QVariant& litis, const QVariant& litisconsorcio) override;
    void IniciaNovaMovimentacao(QWidget* parent, const core::MovimentacaoPredefinida& movimentacao) override;

private:
    // The open screen brought to the front, or a new one (nullptr when the
    // user may not open it).
    TForm_Pastas* garante();
};

} // namespace lavrix::folders
