#pragma once
// "Vigilo": the window shown while the product's own program runs for one
// lawsuit instance. It starts the program with its argument list (no
// shell), stays responsive while it runs and closes when that process ends
// or cannot start. The program's own windows stay its own.
#include "folders/rules/programavigilo.h"
#include "ui_common/teladistribuicaovigilo.h"

#include <QDialog>

class QProcess;

namespace lavrix::monitoring {

class TFrm_VigiloTela : public QDialog, public ui_common::TelaDistribuicaoVigilo {
    Q_OBJECT
public:
    explicit TFrm_VigiloTela(folders::ComandoVigilo comando, QWidget* parent = nullptr);
    explicit TFrm_VigiloTela(QWidget* parent = nullptr) : TFrm_VigiloTela(folders::ComandoVigilo{}, parent) {}
    // The program's query of the instance row's key (or lawsuit number),
    // started when the window shows.
    void abreDistribuicao(qlonglong dCodigo) override;
    // Whether the program could be started.
    bool iniciou() const { return m_iniciou; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    folders::ComandoVigilo m_comando;
    QProcess* m_processo = nullptr;
    bool m_iniciou = false;
    bool m_chamado = false;
};

} // namespace lavrix::monitoring
