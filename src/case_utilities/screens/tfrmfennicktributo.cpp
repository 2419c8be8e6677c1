#include "case_utilities/screens/tfrmfennicktributo.h"

#include "case_utilities/data/tributodados.h"
#include "case_utilities/reports/relatoriotributo.h"
#include "case_utilities/rules/tributofennick.h"
#include "core/session.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "shell/main/empresarelatorio.h"
#include "shell/main/instalacao.h"
#include "ui_common/comunicaerro.h"
#include "ui_common/decoracao.h"
#include "ui_common/reports/relatorios.h"
#include "ui_common/seletores.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::case_utilities {

namespace {

QString sTrib(const char* t) { return QString::fromUtf8(t); }

template <class T>
T* nomeTrib(T* w, const char* nome)
{
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}

} // namespace

TfrmFennickTributo::TfrmFennickTributo(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmFennickTributo"));
    setWindowTitle(sTrib("Relatório de processos por tributo"));
    setModal(true);
    setAttribute(Qt::WA_DeleteOnClose);
    auto* raiz = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Grupo de clientes:"), this), 0, 0);
    edtGrupo = nomeTrib(new QLineEdit(this), "edtGrupo");
    g->addWidget(edtGrupo, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Cliente:"), this), 1, 0);
    edtCliente = nomeTrib(new QLineEdit(this), "edtCliente");
    btnCliente = nomeTrib(new QToolButton(this), "btnCliente");
    btnCliente->setText(QStringLiteral("..."));
    auto* hc = new QHBoxLayout;
    hc->addWidget(edtCliente, 1);
    hc->addWidget(btnCliente);
    g->addLayout(hc, 1, 1);
    g->addWidget(new QLabel(sTrib("Nível de detalhamento:"), this), 2, 0);
    edtDetalhe = nomeTrib(new QSpinBox(this), "edtDetalhe");
    edtDetalhe->setRange(2, 5);
    edtDetalhe->setValue(2);
    g->addWidget(edtDetalhe, 2, 1, Qt::AlignLeft);
    raiz->addLayout(g);

    rdgEsfera = nomeTrib(new QGroupBox(QStringLiteral("Esfera"), this), "rdgEsfera");
    auto* he = new QHBoxLayout(rdgEsfera);
    m_esferas = new QButtonGroup(this);
    const char* esferas[] = {"Municipal", "Estadual", "Federal", "Todas"};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QRadioButton(QString::fromLatin1(esferas[i]), rdgEsfera);
        b->setObjectName(QStringLiteral("rdgEsfera") + QString::fromLatin1(esferas[i]));
        m_esferas->addButton(b, i);
        he->addWidget(b);
    }
    m_esferas->button(3)->setChecked(true);
    raiz->addWidget(rdgEsfera);

    auto* gv = new QGridLayout;
    chbValor = nomeTrib(new QCheckBox(QStringLiteral("Exibir valores atualizados"), this), "chbValor");
    chbValor->setChecked(true);
    gv->addWidget(chbValor, 0, 0, 1, 2);
    gv->addWidget(new QLabel(sTrib("Índice de correção:"), this), 1, 0);
    dblValor = nomeTrib(new QComboBox(this), "dblValor");
    dblValor->addItem(QString());
    dblValor->addItems(LeIndicesTributo(core::database()));
    gv->addWidget(dblValor, 1, 1);
    gv->addWidget(new QLabel(sTrib("Destinatário:"), this), 2, 0);
    edtDestinatario = nomeTrib(new QLineEdit(this), "edtDestinatario");
    edtDestinatario->setMinimumWidth(380);
    gv->addWidget(edtDestinatario, 2, 1);
    raiz->addLayout(gv);

    auto* baixo = new QHBoxLayout;
    baixo->addStretch(1);
    Button1 = nomeTrib(new QPushButton(QStringLiteral("Imprimir"), this), "Button1");
    baixo->addWidget(Button1);
    raiz->addLayout(baixo);

    ui::conecta(btnCliente, &QToolButton::clicked, this, [this] {
        edtCliente->setText(ui_common::escolheCodigo(QStringLiteral("Iniciacli"), edtCliente->text()));
        edtCliente->setFocus();
    });
    ui::conecta(chbValor, &QCheckBox::toggled, this, [this] { chbValorClick(); });
    ui::conecta(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    chbValorClick();
}

void TfrmFennickTributo::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (m_mostrada) return;
    m_mostrada = true;
    ui_common::DesabilitaMinimizar(this);
}

void TfrmFennickTributo::chbValorClick() { dblValor->setEnabled(chbValor->isChecked()); }

int TfrmFennickTributo::esfera() const { return m_esferas->checkedId() < 0 ? 3 : m_esferas->checkedId(); }

void TfrmFennickTributo::Button1Click()
{
    FiltroTributo f;
    f.grupo = edtGrupo->text();
    f.cliente = edtCliente->text();
    f.nivel = edtDetalhe->value();
    f.corrige = chbValor->isChecked();
    f.indice = dblValor->currentText().trimmed();
    if (f.corrige && f.indice.isEmpty()) {
        ui::information(sTrib("Favor informar o índice de correção a ser utilizado."));
        return;
    }
    db::Database& db = core::database();
    CartaTributo c;
    c.destinatario = edtDestinatario->text();
    const shell::EmpresaRelatorio e = shell::LeEmpresaRelatorio(core::session().unit);
    c.empresa = shell::programa().perfil.RazaoSocial.isEmpty() ? e.nome : shell::programa().perfil.RazaoSocial;
    c.advogado = LeAdvogadoTributo(db, core::session().lawyerCode);
    c.corrigido = f.corrige;
    c.indice = f.indice;
    for (const SecaoTributo& s : SecoesTributo(esfera())) c.secoes.append({s.titulo, LeEsferaTributo(db, f, s.esfera)});
    auto r = RelFennickTributo(c);
    ui_common::ExibeRelatorio(*r, sTrib("Relatório de processos por tributo"));
}

} // namespace lavrix::case_utilities
