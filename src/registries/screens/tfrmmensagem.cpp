#include "registries/screens/tfrmmensagem.h"

#include "core/serviceregistry.h"
#include "core/services/agendaprazos.h"
#include "platform/ui/handlerguard.h"
#include "ui_common/regrastela.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace lavrix::registries {

namespace {

QPointer<TfrmMensagem>& aberta()
{
    static QPointer<TfrmMensagem> p;
    return p;
}

} // namespace

TfrmMensagem::TfrmMensagem(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(QStringLiteral("frmMensagem"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(300, 100);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0x18, 0x89, 0xDC));
    setPalette(pal);
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(6, 6, 6, 4);
    raiz->setSpacing(4);
    lblMensagem = new QLabel(this);
    lblMensagem->setObjectName(QStringLiteral("lblMensagem"));
    lblMensagem->setAlignment(Qt::AlignCenter);
    lblMensagem->setWordWrap(true);
    lblMensagem->setCursor(Qt::PointingHandCursor);
    lblMensagem->setAutoFillBackground(true);
    QPalette branco = lblMensagem->palette();
    branco.setColor(QPalette::Window, Qt::white);
    branco.setColor(QPalette::WindowText, Qt::black);
    lblMensagem->setPalette(branco);
    lblMensagem->installEventFilter(this);
    raiz->addWidget(lblMensagem, 1);
    auto* linha = new QHBoxLayout;
    linha->addStretch(1);
    btnFechar = new QPushButton(QStringLiteral("Fechar"), this);
    btnFechar->setObjectName(QStringLiteral("btnFechar"));
    btnFechar->setFlat(true);
    btnFechar->setFocusPolicy(Qt::NoFocus);
    btnFechar->setStyleSheet(QStringLiteral("color: white;"));
    linha->addWidget(btnFechar);
    raiz->addLayout(linha);
    ui::conecta(btnFechar, &QPushButton::clicked, this, [this] { close(); });
    ui_common::AplicaRegrasTela(this);
}

TfrmMensagem::~TfrmMensagem()
{
    if (aberta() == this) aberta() = nullptr;
}

TfrmMensagem* TfrmMensagem::instancia() { return aberta(); }

TfrmMensagem* TfrmMensagem::mostra(QWidget* janelaPrincipal, int quantidade)
{
    const bool nova = !aberta();
    if (nova) aberta() = new TfrmMensagem(janelaPrincipal);
    TfrmMensagem* m = aberta();
    m->lblMensagem->setText(QStringLiteral("Existem ") + QString::number(quantidade)
                            + QStringLiteral(" prazo(s) novo(s), que ainda não foram lidos em seu nome, clique aqui para "
                                             "vê-lo(s)."));
    if (janelaPrincipal) {
        const QRect g = janelaPrincipal->geometry();
        m->move(g.x() + g.width() - 312, g.y() + g.height() - 112);
    }
    if (nova) m->show();
    return m;
}

void TfrmMensagem::lblMensagemClick()
{
    core::requireService<core::AgendaPrazos>().PrazosNaoLidos();
    close();
}

bool TfrmMensagem::eventFilter(QObject* o, QEvent* e)
{
    if (o == lblMensagem && e->type() == QEvent::MouseButtonRelease) {
        ui::executa(this, [this] { lblMensagemClick(); });
        return true;
    }
    return QWidget::eventFilter(o, e);
}

} // namespace lavrix::registries
