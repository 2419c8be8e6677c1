// The agenda screen's hearing buttons beside the two link fields,
// "Alterar dados audiência", the protocol-task lock of the entry form and
// the repair of a broken saved layout of the listing.
#include "agenda/screens/tform_agenda.h"

#include "agenda/screens/painelcumprimento.h"
#include "agenda/screens/painelregistroprazo.h"

#include "agenda/data/consultasagenda.h"
#include "agenda/rules/audienciaprazo.h"
#include "agenda/screens/linkaudiencia.h"
#include "agenda/screens/painelcopiasprazo.h"
#include "agenda/screens/tfrmtrocadadosaudiencia.h"
#include "core/access/accesscodes.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/log.h"
#include "platform/dataset/recordset.h"
#include "core/session.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/acesso.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/grids/grid.h"
#include "platform/text/texthelpers.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace lavrix::agenda {

namespace {

using ::lavrix::text::s;
QString numeral(int audiencia) { return audiencia == 2 ? s("II") : s("I"); }

QToolButton* botaoAudiencia(QHBoxLayout* l, const QString& nome, const QString& texto, const QString& dica)
{
    auto* b = new QToolButton;
    b->setObjectName(nome);
    b->setText(texto);
    b->setToolTip(dica);
    l->addWidget(b);
    return b;
}

} // namespace

QWidget* TForm_Agenda::botoesAudiencia(int audiencia)
{
    auto* w = new QWidget;
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(2);
    const QString n = QString::number(audiencia);
    const QString r = numeral(audiencia);
    auto* abre = botaoAudiencia(l, s("btnAbreLinkAudiencia") + n, s("Abrir"),
                                s("Abre o link da Audiência ") + r + s(" no navegador padrão"));
    auto* copia = botaoAudiencia(l, s("btnCopiaLinkAudiencia") + n, s("Copiar"),
                                 s("Copia para a memória o link da Audiência ") + r);
    auto* apaga = botaoAudiencia(l, s("btnApagaLinkAudiencia") + n, s("Apagar"), s("Apaga o link da Audiência ") + r);
    ui::conecta(abre, &QToolButton::clicked, this, [this, audiencia] { AbreLinkAudienciaClick(audiencia); });
    ui::conecta(copia, &QToolButton::clicked, this, [this, audiencia] { CopiaLinkAudienciaClick(audiencia); });
    ui::conecta(apaga, &QToolButton::clicked, this, [this, audiencia] { ApagaLinkAudienciaClick(audiencia); });
    if (audiencia == 2) {
        btnAlterarDadosAudiencia = new QPushButton(s("Alterar dados audiência"));
        btnAlterarDadosAudiencia->setObjectName(s("btnAlterarDadosAudiencia"));
        btnAlterarDadosAudiencia->setVisible(false);
        l->addWidget(btnAlterarDadosAudiencia);
        ui::conecta(btnAlterarDadosAudiencia, &QPushButton::clicked, this, [this] { AlterarDadosAudienciaClick(); });
    }
    return w;
}

void TForm_Agenda::AbreLinkAudienciaClick(int audiencia)
{
    AbreLinkAudiencia(m_registroPainel->linkAudiencia(audiencia), audiencia);
}

void TForm_Agenda::CopiaLinkAudienciaClick(int audiencia)
{
    const QString link = m_registroPainel->linkAudiencia(audiencia).trimmed();
    if (link.isEmpty()) return;
    QGuiApplication::clipboard()->setText(link);
    ui::information(s("Link da Audiência ") + numeral(audiencia) + s(" copiado para a memória."));
}

void TForm_Agenda::ApagaLinkAudienciaClick(int audiencia)
{
    // The first link is cleared only when there is one; the second always
    // puts the entry into edit.
    if (audiencia == 1 && m_registroPainel->linkAudiencia(1).trimmed().isEmpty()) return;
    if (!entraEdicao()) return;
    m_registroPainel->limpaLinkAudiencia(audiencia);
}

void TForm_Agenda::AlterarDadosAudienciaClick()
{
    const int ident = registro().ident;
    if (ident <= 0) return;
    DadosAudiencia d;
    d.virtual_ = registro().valores.audienciaVirtual;
    d.link1 = registro().valores.linkAudiencia1;
    d.link2 = registro().valores.linkAudiencia2;
    if (!TrocaDadosAudiencia(ident, registro().valores.pasta, d, this)) return;
    reabreEm(ident);
}

bool TForm_Agenda::TarefaProtocolo() const
{
    const QString codMov = registro().valores.codMov;
    const bool movProtocolo =
        !codMov.isEmpty() &&
        AptoProtocoloDoCodMov(core::database(), codMov).toInt() != 0;
    return EhTarefaProtocolo(int(registro().valores.ordemServico), registro().valores.protocoloEletronico != 0,
                             movProtocolo);
}

void TForm_Agenda::AplicaBloqueioProtocolo()
{
    if (!m_registroPainel) return;
    // "Alterar dados audiência" is for users who cannot change other users'
    // deadlines in the form itself.
    if (btnAlterarDadosAudiencia)
        btnAlterarDadosAudiencia->setVisible(
            parametro("PermiteAlterarAudiencia") &&
            !ui_common::acessoPermitido(QString::fromLatin1(core::access::AgendaAdministrador), false));
    const bool inserindo = estado() == Estado::Inserindo || registro().inserindo;
    const int agEos = int(registro().valores.ordemServico);
    const bool bloqueia = registro().ident > 0 && !inserindo && agEos == 0 && TarefaProtocolo();
    m_registroPainel->bloqueiaProtocolo(bloqueia);
    if (bloqueia) m_painelCopias->bloqueia();
    for (QWidget* w : {static_cast<QWidget*>(gbOrdemServico), static_cast<QWidget*>(gbValidarOS), static_cast<QWidget*>(btnCriarPeca)})
        if (w) w->setEnabled(!bloqueia);
    // The compliance panel: hidden by the lock; shown again only when this
    // lock hid it (the back-office layout decides otherwise).
    if (bloqueia) {
        m_cumprimento->mostraCumprimento(false);
    } else if (m_bloqueioProtocolo) {
        m_cumprimento->mostraCumprimento(true);
        AjustaBotoesBackOffice();
    }
    m_bloqueioProtocolo = bloqueia;
}

QStringList TForm_Agenda::ColunasSondadas() const
{
    QStringList out;
    for (const char* campo : {"PastaProcessoEstrategico", "Ag_EOS"})
        if (m_grid->columnByField(s(campo)) >= 0) out << s(campo);
    return out;
}

void TForm_Agenda::ReparaLayoutGrid(const QStringList& sondadas)
{
    // A probed column the grid had before the user's layout was applied and
    // cannot reach after it: the saved layout is broken.
    bool quebrado = false;
    for (const QString& campo : sondadas)
        if (m_grid->columnByField(campo) < 0) quebrado = true;
    if (!quebrado) return;
    // The default files of the grid.
    QDir pasta(ui_common::pastaGridIni());
    pasta.mkpath(s("."));
    QFile::remove(pasta.filePath(m_grid->objectName() + s(".ini")));
    QFile::remove(pasta.filePath(m_grid->objectName() + s("_Fields.ini")));
    // The user's saved layout (by equality of user and key) and the
    // personalisation file, then the layout saved and restored again.
    ui_common::LimpaLayoutGrid(this, m_grid);
    QDir lavrix(core::PastaBaseLavrix());
    lavrix.mkpath(s("."));
    QFile::remove(lavrix.filePath(s("ConfigGridPers.ini")));
    ui_common::GravaLayoutGrid(this, m_grid);
    ui_common::RestauraLayoutGrid(this, m_grid);
}

} // namespace lavrix::agenda
