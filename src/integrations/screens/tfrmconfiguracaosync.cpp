/*
 * Builds a window of three pages in which the server page governs the other two, whose tabs show
 * only when carrega reports a server. The panels do not call each other: the constructor joins
 * them through signals, so that saving the server reloads the pages, an invalid server leads back
 * to the first page, and changed destinations refresh the mapping page. Data is loaded on the
 * first show, not during construction.
 */
#include "integrations/screens/tfrmconfiguracaosync.h"

#include "core/session.h"
#include "integrations/screens/paineldeparasync.h"
#include "integrations/screens/painelservidorsync.h"
#include "integrations/screens/painelsincronizacaosync.h"
#include "platform/ui/handlerguard.h"
#include "ui_common/grids/gridlayout.h"

#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace lavrix::integrations {

namespace {
QString txtSyncJanela(const char* t) { return QString::fromUtf8(t); }
} // namespace

TfrmConfiguracaoSync::TfrmConfiguracaoSync(QWidget* parent) : QWidget(parent)
{
    setObjectName(txtSyncJanela("TfrmConfiguracaoSync"));
    setWindowTitle(txtSyncJanela("Configurações Sync"));
    auto* v = new QVBoxLayout(this);
    m_paginas = new QTabWidget(this);
    m_paginas->setObjectName(txtSyncJanela("PageControl1"));
    m_servidor = new PainelServidorSync(m_paginas);
    // The panel gets a callback, not a copy, so it reads the address as it stands when it asks.
    m_sincronizacao = new PainelSincronizacaoSync([this] { return m_servidor->endereco(); }, m_paginas);
    m_dePara = new PainelDeParaSync(m_paginas);
    m_paginas->addTab(m_servidor, txtSyncJanela("Servidor"));
    m_paginas->addTab(m_sincronizacao, txtSyncJanela("Sincronização"));
    m_paginas->addTab(m_dePara, txtSyncJanela("De Para"));
    v->addWidget(m_paginas);
    m_paginas->setCurrentIndex(0);
    resize(760, AlturaServidor);

    // Connected after the tabs are added, because adding the first one already emits
    // currentChanged.
    ui::conecta(m_paginas, &QTabWidget::currentChanged, this, [this] { ajustaAltura(); });
    ui::conecta(m_servidor, &PainelServidorSync::servidorGravado, this, [this] { carregaServidor(); });
    ui::conecta(m_sincronizacao, &PainelSincronizacaoSync::servidorInvalido, this, [this] {
        m_paginas->setCurrentIndex(0);
        m_servidor->campoEndereco()->setFocus();
    });
    ui::conecta(m_sincronizacao, &PainelSincronizacaoSync::destinosAlterados, this, [this] { m_dePara->abreDestinos(); });
}

void TfrmConfiguracaoSync::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Later shows keep what is loaded and the grid layout the user has since arranged.
    if (m_mostrada) return;
    m_mostrada = true;
    ui::executa(this, [this] {
        carregaServidor();
        m_sincronizacao->abreLista();
        ui_common::ConfiguraGrid(m_dePara->grid());
        ui_common::RestauraLayoutGrid(this, m_dePara->grid());
    });
}

void TfrmConfiguracaoSync::carregaServidor()
{
    const bool existe = m_servidor->carrega();
    // Tabs 1 and 2 follow the addTab order above.
    m_paginas->setTabVisible(1, existe);
    m_paginas->setTabVisible(2, existe);
    if (!existe) return;
    m_dePara->abreDestinos();
    m_dePara->abreLista();
}

void TfrmConfiguracaoSync::ajustaAltura()
{
    const int altura = m_paginas->currentIndex() == 0 ? AlturaServidor : AlturaDemais;
    // With a minimum height of 230, page 0 gets 230, not 198; the width stays.
    resize(width(), qMax(altura, minimumSizeHint().height()));
}

} // namespace lavrix::integrations
