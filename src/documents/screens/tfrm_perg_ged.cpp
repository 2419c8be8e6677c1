#include "documents/screens/tfrm_perg_ged.h"

#include "platform/ui/handlerguard.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace lavrix::documents {

namespace {
RespondedorPerguntaGed& respondedorPerguntaGed()
{
    static RespondedorPerguntaGed r;
    return r;
}
} // namespace

TFrm_Perg_ged::TFrm_Perg_ged(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_Perg_ged"));
    setWindowTitle(QStringLiteral("Pergunta"));
    auto* v = new QVBoxLayout(this);
    lblPergunta = new QLabel(this);
    lblPergunta->setObjectName(QStringLiteral("lblPergunta"));
    lblPergunta->setWordWrap(true);
    chkMover = new QCheckBox(QStringLiteral("Mover o arquivo ou mensagem Original. ATENÇÃO Esta opção irá apagar o arquivo ou "
                                            "mensagem original e manter somente no GED."),
                             this);
    chkMover->setObjectName(QStringLiteral("chkMover"));
    auto* sim = new QPushButton(QStringLiteral("&Sim"), this);
    sim->setObjectName(QStringLiteral("btnSim"));
    auto* nao = new QPushButton(QStringLiteral("&Não"), this);
    nao->setObjectName(QStringLiteral("btnNao"));
    auto* h = new QHBoxLayout;
    h->addStretch();
    h->addWidget(sim);
    h->addWidget(nao);
    v->addWidget(lblPergunta, 1);
    v->addWidget(chkMover);
    v->addLayout(h);
    resize(460, 180);
    ui::conecta(sim, &QPushButton::clicked, this, [this] {
        m_resposta = chkMover->isChecked() ? QStringLiteral("11") : QStringLiteral("10");
        accept();
    });
    ui::conecta(nao, &QPushButton::clicked, this, [this] {
        m_resposta = QStringLiteral("00");
        reject();
    });
}

void TFrm_Perg_ged::SN(const QString& pergunta)
{
    lblPergunta->setText(pergunta);
    chkMover->setChecked(false);
    m_resposta = QStringLiteral("00");
    if (respondedorPerguntaGed()) {
        m_resposta = respondedorPerguntaGed()(*this);
        return;
    }
    exec();
}

QString Confirmaop(QWidget* pai, const QString& pergunta)
{
    TFrm_Perg_ged d(pai);
    d.SN(pergunta);
    return d.resposta();
}

void defineRespondedorPerguntaGed(RespondedorPerguntaGed r) { respondedorPerguntaGed() = std::move(r); }

} // namespace lavrix::documents
