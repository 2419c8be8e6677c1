#include "shell/security/users/panels/paineldireitosusuario.h"

#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "ui_common/cadastro/botoesregistro.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace lavrix::shell {

using ::lavrix::text::s;
using ui_common::botao;

PainelDireitosUsuario::PainelDireitosUsuario(QWidget* parent) : QGroupBox(s("Acessos"), parent)
{
    setObjectName(s("gbAcessos"));
    auto* lc = new QVBoxLayout(this);
    chkAdministrador = new QCheckBox(s("Usuário é administrador"), this);
    chkAdministrador->setObjectName(s("chkAdministrador"));
    chkVisitante = new QCheckBox(s("Usuário é visitante"), this);
    chkVisitante->setObjectName(s("chkVisitante"));
    lc->addWidget(chkAdministrador);
    lc->addWidget(chkVisitante);
    pnlDireitos = new QWidget(this);
    pnlDireitos->setObjectName(s("pnlDireitos"));
    auto* g = new QGridLayout(pnlDireitos);
    g->setContentsMargins(0, 0, 0, 0);
    auto* tituloArea = new QLabel(s("Área"), pnlDireitos);
    auto* tituloAcesso = new QLabel(s("Acesso"), pnlDireitos);
    QFont negrito = tituloArea->font();
    negrito.setBold(true);
    tituloArea->setFont(negrito);
    tituloAcesso->setFont(negrito);
    g->addWidget(tituloArea, 0, 0, 1, 2);
    g->addWidget(tituloAcesso, 0, 2);
    int linha = 1;
    for (QChar letra : letrasAreasTela()) {
        g->addWidget(new QLabel(s("[%1]").arg(letra), pnlDireitos), linha, 0);
        auto* box = new QCheckBox(nomeAreaAcesso(letra), pnlDireitos);
        box->setObjectName(s("chkArea%1").arg(letra));
        if (letra == QLatin1Char('D')) box->setFont(negrito);
        auto* nivel = new QComboBox(pnlDireitos);
        nivel->setObjectName(s("cbNivel%1").arg(letra));
        nivel->addItems(niveisAcesso());
        g->addWidget(box, linha, 1);
        g->addWidget(nivel, linha, 2);
        m_areas << box;
        m_niveis << nivel;
        // A change the user makes to the rights starts an edit, so "&Gravar"
        // saves it with the user; a level chosen for an area grants that
        // area (its box is ticked), so the choice is never lost on save.
        ui::conecta(box, &QCheckBox::clicked, this, [this] { emit alterado(); });
        ui::conecta(nivel, &QComboBox::activated, this, [this, box] {
            emit alterado();
            box->setChecked(true);
        });
        ++linha;
    }
    auto* lb = new QHBoxLayout;
    BtnA = botao(pnlDireitos, "BtnA", s("A"));
    BtnA->setToolTip(s("Recarrega os acessos gravados"));
    BtnGrava = botao(pnlDireitos, "BtnGrava", s("Grava"));
    BtnGrava->setToolTip(s("Grava os acessos marcados"));
    lb->addStretch();
    lb->addWidget(BtnA);
    lb->addWidget(BtnGrava);
    g->addLayout(lb, linha, 0, 1, 3);
    lc->addWidget(pnlDireitos);
    lc->addStretch();
    ui::conecta(chkAdministrador, &QCheckBox::clicked, this, [this] { chkAdministradorClick(); });
    ui::conecta(chkVisitante, &QCheckBox::clicked, this, [this] { chkVisitanteClick(); });
}

void PainelDireitosUsuario::mostraDireitos(const QString& acArea)
{
    m_direitosLidos = LeStringAcesso(acArea);
    const QSignalBlocker b1(chkAdministrador);
    const QSignalBlocker b2(chkVisitante);
    if (m_direitosLidos.administrador) {
        pnlDireitos->setVisible(false);
        chkAdministrador->setChecked(true);
        chkAdministrador->setEnabled(podeAdministrar());
        chkVisitante->setChecked(false);
        chkVisitante->setEnabled(false);
        return;
    }
    if (m_direitosLidos.visitante) {
        pnlDireitos->setVisible(false);
        chkAdministrador->setChecked(false);
        chkAdministrador->setEnabled(false);
        chkVisitante->setChecked(true);
        chkVisitante->setEnabled(true);
        return;
    }
    pnlDireitos->setVisible(true);
    chkAdministrador->setChecked(false);
    chkAdministrador->setEnabled(podeAdministrar());
    chkVisitante->setChecked(false);
    chkVisitante->setEnabled(true);
    const QString letras = letrasAreasTela();
    for (int i = 0; i < letras.size(); ++i) {
        const AreaAcesso& a = m_direitosLidos.area(letras.at(i));
        m_areas[i]->setChecked(a.marcada);
        m_niveis[i]->setCurrentIndex(a.marcada ? a.nivel : 0);
    }
}

DireitosUsuario PainelDireitosUsuario::direitosTela() const
{
    DireitosUsuario d = m_direitosLidos;
    d.administrador = chkAdministrador->isChecked();
    d.visitante = chkVisitante->isChecked();
    const QString letras = letrasAreasTela();
    for (int i = 0; i < letras.size(); ++i) {
        AreaAcesso& a = d.area(letras.at(i));
        a.marcada = m_areas[i]->isChecked();
        a.nivel = m_niveis[i]->currentIndex();
    }
    return d;
}

void PainelDireitosUsuario::focaAreaR()
{
    const int r = letrasAreasTela().indexOf(QLatin1Char('R'));
    if (m_areas[r]->isVisible()) m_areas[r]->setFocus();
}

void PainelDireitosUsuario::chkAdministradorClick()
{
    emit alterado();
    const bool admin = chkAdministrador->isChecked();
    if (admin) chkVisitante->setChecked(false);
    chkVisitante->setEnabled(!admin);
    pnlDireitos->setVisible(!admin && !chkVisitante->isChecked());
}

void PainelDireitosUsuario::chkVisitanteClick()
{
    emit alterado();
    const bool visitante = chkVisitante->isChecked();
    if (visitante) chkAdministrador->setChecked(false);
    chkAdministrador->setEnabled(!visitante && podeAdministrar());
    pnlDireitos->setVisible(!visitante && !chkAdministrador->isChecked());
}

} // namespace lavrix::shell
