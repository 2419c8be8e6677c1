/*
 * Shows a command bar above a label and passes addresses on to be opened in the browser; the page
 * itself is not drawn here. The first show works out the user's start page and opens it. In the
 * bar, the address line and the list of favourites take turns in the same place, and the list
 * gives way again after a pick or when it loses the focus. One window at a time is kept by
 * CriaBrowser().
 */
#include "shell/browser/tfrm_site.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/routines/workstation.h"
#include "core/session.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "shell/browser/sitesfavoritos.h"
#include "shell/login/maintenancelogin.h"
#include "ui_common/regrastela.h"
#include "ui_common/shellopen.h"
#include "platform/text/texthelpers.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace lavrix::shell {

namespace {

using ::lavrix::text::s;

// The QPointer turns null by itself when the window is deleted, so CriaBrowser() can make a new
// one after the old was closed.
QPointer<Tfrm_Site>& browser()
{
    static QPointer<Tfrm_Site> w;
    return w;
}

QPushButton* botao(QWidget* pai, const char* nome, const char* legenda)
{
    auto* b = new QPushButton(s(legenda), pai);
    b->setObjectName(QString::fromLatin1(nome));
    return b;
}

} // namespace

Tfrm_Site::Tfrm_Site(QWidget* parent) : QWidget(parent)
{
    setObjectName(s("frm_Site"));
    setWindowTitle(s("Página inicial"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    pnlComandos = new QWidget(this);
    pnlComandos->setObjectName(s("pnlComandos"));
    pnlComandos->setFixedHeight(29);
    auto* lc = new QHBoxLayout(pnlComandos);
    lc->setContentsMargins(2, 2, 2, 2);
    btnExpande = botao(pnlComandos, "btnExpande", "Expandir");
    btnRecolhe = botao(pnlComandos, "btnRecolhe", "Recolher");
    btnHistorico = botao(pnlComandos, "btnHistorico", "Visualizar Favoritos");
    btnAdicionar = botao(pnlComandos, "btnAdicionar", "Adicionar aos Favoritos");
    cmbSite = new QComboBox(pnlComandos);
    cmbSite->setObjectName(s("cmbSite"));
    // Lets eventFilter() see the list lose the focus.
    cmbSite->installEventFilter(this);
    edtUrl = new QLineEdit(pnlComandos);
    edtUrl->setObjectName(s("edtUrl"));
    for (QWidget* w : {static_cast<QWidget*>(btnExpande), static_cast<QWidget*>(btnRecolhe)}) lc->addWidget(w);
    lc->addWidget(edtUrl, 1);
    lc->addWidget(cmbSite, 1);
    lc->addWidget(btnHistorico);
    lc->addWidget(btnAdicionar);
    raiz->addWidget(pnlComandos);
    lblPagina = new QLabel(this);
    lblPagina->setObjectName(s("lblPagina"));
    lblPagina->setAlignment(Qt::AlignCenter);
    lblPagina->setWordWrap(true);
    lblPagina->setTextFormat(Qt::PlainText);
    raiz->addWidget(lblPagina, 1);

    // The default address of every user without a favourite.
    core::TDatam_Ger& dm = core::datamGer();
    // The same parameter is read first as a logical value, then as text. If it reads as false,
    // m_padrao stays empty and PaginaInicial() falls back to the fixed page for users without a
    // favourite.
    if (dm.isOpen() && dm.LeParametroLogico(s("SiteDefaultLoginAllUsers")))
        m_padrao = dm.LeParametroTexto(s("SiteDefaultLoginAllUsers"));

    ui::conecta(btnExpande, &QPushButton::clicked, this, [this] { btnExpandeClick(); });
    ui::conecta(btnRecolhe, &QPushButton::clicked, this, [this] { btnRecolheClick(); });
    ui::conecta(btnHistorico, &QPushButton::clicked, this, [this] { btnHistoricoClick(); });
    ui::conecta(btnAdicionar, &QPushButton::clicked, this, [this] { btnAdicionarClick(); });
    ui::conecta(edtUrl, &QLineEdit::returnPressed, this, [this] { Navega(edtUrl->text()); });
    // Picking a favourite opens it.
    ui::conecta(cmbSite, &QComboBox::activated, this, [this](int i) {
        const QString site = cmbSite->itemText(i);
        fechaLista();
        if (!site.trimmed().isEmpty()) Navega(site);
    });
    btnRecolheClick();
    ui_common::AplicaRegrasTela(this);
}

Tfrm_Site::~Tfrm_Site() = default;

void Tfrm_Site::closeEvent(QCloseEvent* e)
{
    core::LiberaMemoria();
    QWidget::closeEvent(e);
}

void Tfrm_Site::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Without this flag each reappearance of the window would open the start page in the browser
    // again.
    if (m_mostrado) return;
    m_mostrado = true;
    btnRecolheClick();
    m_inicial = PaginaInicial(core::database(), core::session().userCode, m_padrao);
    edtUrl->setText(m_inicial);
    Navega(m_inicial);
    core::LiberaMemoria();
}

void Tfrm_Site::Navega(const QString& endereco)
{
    const QString e = endereco.trimmed();
    if (e.isEmpty()) return;
    // Completes what a user tends to type: a bare host name gets a scheme in front.
    QUrl url = QUrl::fromUserInput(e);
    lblPagina->setText(s("Página aberta no navegador:\n") + url.toString());
    // Load errors are not reported.
    ui_common::abreEndereco(url);
}

void Tfrm_Site::btnExpandeClick()
{
    btnExpande->hide();
    btnRecolhe->show();
    edtUrl->show();
    cmbSite->hide();
    btnHistorico->show();
    // The maintenance login never keeps favourites.
    const QString manutencao = MaintenanceLogin::fromSettings().user.toUpper();
    // User codes are compared without regard to case. With no maintenance user set, the button is
    // shown to everyone.
    btnAdicionar->setVisible(manutencao.isEmpty() || core::session().userCode.toUpper() != manutencao);
}

// Leaves only "Expandir" visible. Both the address line and the list are hidden, whichever of them
// was showing.
void Tfrm_Site::btnRecolheClick()
{
    btnExpande->show();
    for (QWidget* w : {static_cast<QWidget*>(btnRecolhe), static_cast<QWidget*>(edtUrl),
                       static_cast<QWidget*>(cmbSite), static_cast<QWidget*>(btnHistorico),
                       static_cast<QWidget*>(btnAdicionar)})
        w->hide();
}

void Tfrm_Site::carregaFavoritos()
{
    // Filling the list opens no page, since activated is emitted only when the user picks an
    // entry.
    cmbSite->clear();
    cmbSite->addItems(FavoritosUsuario(core::database(), core::session().userCode));
}

void Tfrm_Site::btnHistoricoClick()
{
    carregaFavoritos();
    // An address that is not among the favourites gives -1, which leaves the list with nothing
    // selected.
    const int atual = cmbSite->findText(edtUrl->text());
    cmbSite->setCurrentIndex(atual);
    edtUrl->hide();
    cmbSite->show();
    // The list needs the focus now, because losing it is what later closes the list.
    cmbSite->setFocus();
}

void Tfrm_Site::fechaLista()
{
    // Hiding the list can itself make it lose the focus and lead back here; this test ends that
    // second call. It also keeps the address line hidden when the bar has been collapsed.
    if (cmbSite->isHidden()) return;
    // The line returns to the start page's address, not to what was typed before the list was
    // shown.
    edtUrl->setText(m_inicial);
    edtUrl->show();
    cmbSite->hide();
}

bool Tfrm_Site::eventFilter(QObject* watched, QEvent* event)
{
    // Opening the drop-down also takes the focus from the box. The test on its view keeps the list
    // in place while the user is choosing; the pick then closes it. The event is still passed on.
    if (watched == cmbSite && event->type() == QEvent::FocusOut && !cmbSite->view()->isVisible()) fechaLista();
    return QWidget::eventFilter(watched, event);
}

void Tfrm_Site::btnAdicionarClick()
{
    const QString site = edtUrl->text();
    // Answering no still adds the page, as an ordinary favourite.
    const bool padrao = ui::confirm(s("Deseja inserir como página padrão?"));
    if (AdicionaFavorito(core::database(), core::session().userCode, site, padrao)) {
        ui::showMessage(s("Página inserida aos favoritos."));
        carregaFavoritos();
    } else {
        ui::showMessage(s("Erro de gravação."));
    }
}

void CriaBrowser(QWidget* janelaPrincipal)
{
    // A window that still exists is left as it is, neither raised nor reloaded.
    if (browser()) return;
    auto* tela = new Tfrm_Site;
    browser() = tela;
    auto* principal = qobject_cast<QMainWindow*>(janelaPrincipal);
    auto* area = principal ? qobject_cast<QMdiArea*>(principal->centralWidget()) : nullptr;
    // Without an MDI area in the main window, the screen opens as a window of its own.
    if (!area) {
        tela->show();
        return;
    }
    QMdiSubWindow* sub = area->addSubWindow(tela);
    // Closing the frame deletes it with the screen inside, which also empties the pointer kept by
    // browser().
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->showMaximized();
    // Behind the other screens.
    sub->lower();
}

} // namespace lavrix::shell
