#pragma once
// "Configurações Sync" (TfrmConfiguracaoSync): the synchronisation agent's
// configuration in three pages: this firm's server, the client
// installations with their associated codes, and the code mappings. The
// last two are hidden while no server is saved.
#include <QWidget>

class QTabWidget;

namespace lavrix::integrations {

class PainelDeParaSync;
class PainelServidorSync;
class PainelSincronizacaoSync;

class TfrmConfiguracaoSync : public QWidget {
    Q_OBJECT
public:
    static constexpr int AlturaServidor = 198;
    static constexpr int AlturaDemais = 390;

    explicit TfrmConfiguracaoSync(QWidget* parent = nullptr);

    PainelServidorSync* servidor() const { return m_servidor; }
    PainelSincronizacaoSync* sincronizacao() const { return m_sincronizacao; }
    PainelDeParaSync* dePara() const { return m_dePara; }
    QTabWidget* paginas() const { return m_paginas; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void carregaServidor();
    void ajustaAltura();

    QTabWidget* m_paginas = nullptr;
    PainelServidorSync* m_servidor = nullptr;
    PainelSincronizacaoSync* m_sincronizacao = nullptr;
    PainelDeParaSync* m_dePara = nullptr;
    bool m_mostrada = false;
};

} // namespace lavrix::integrations
