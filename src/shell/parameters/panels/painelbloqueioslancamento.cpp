#include "shell/parameters/panels/painelbloqueioslancamento.h"

#include "core/session.h"
#include "platform/dataset/recordset.h"
#include "platform/dataset/recordsetmodel.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "shell/parameters/bloqueiostipolan.h"
#include "shell/parameters/data/sistemadados.h"
#include "shell/parameters/panels/ligacoessistema.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace lavrix::shell {

PainelBloqueiosLancamento::PainelBloqueiosLancamento(db::RecordSet* bloqueios, QWidget* pagina)
    : QWidget(pagina), m_bloqueios(bloqueios)
{
    using ::lavrix::text::s;
    auto* corpo = new QHBoxLayout(this);
    corpo->setContentsMargins(0, 0, 0, 0);
    auto* esquerda = new QVBoxLayout;
    grdBloqueios = new QTableView(this);
    grdBloqueios->setObjectName(QStringLiteral("grdBloqueios"));
    grdBloqueios->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdBloqueios->setSelectionMode(QAbstractItemView::SingleSelection);
    grdBloqueios->verticalHeader()->hide();
    grdBloqueios->horizontalHeader()->setStretchLastSection(true);
    db::bindView(grdBloqueios, m_bloqueios);
    grdBloqueios->setColumnWidth(0, 110);
    grdBloqueios->setColumnWidth(1, 130);
    esquerda->addWidget(new QLabel(s("Bloqueios cadastrados:"), this));
    esquerda->addWidget(grdBloqueios, 1);
    auto* excluir = BotaoSistema(this, "btnExcluirBloqueio", "Excluir");
    esquerda->addWidget(excluir);
    auto* direita = new QVBoxLayout;
    cmbUsuarios = new QComboBox(this);
    cmbUsuarios->setObjectName(QStringLiteral("cmbUsuarios"));
    direita->addWidget(new QLabel(s("Usuários:"), this));
    direita->addWidget(cmbUsuarios);
    lstTipoLan = new QListWidget(this);
    lstTipoLan->setObjectName(QStringLiteral("lstTipoLan"));
    lstTipoLan->setSelectionMode(QAbstractItemView::MultiSelection);
    lstTipoLan->setMinimumHeight(260);
    direita->addWidget(new QLabel(s("Tipos de lançamento:"), this));
    direita->addWidget(lstTipoLan, 1);
    auto* gravar = BotaoSistema(this, "btnGravarBloqueio", "Gravar");
    direita->addWidget(gravar);
    corpo->addLayout(esquerda, 1);
    corpo->addLayout(direita, 1);
    ui::conecta(gravar, &QPushButton::clicked, this, [this] { GravarBloqueioClick(); });
    ui::conecta(excluir, &QPushButton::clicked, this, [this] { ExcluirBloqueioClick(); });
}

void PainelBloqueiosLancamento::recarrega()
{
    cmbUsuarios->clear();
    for (const CodigoDescrito& u : UsuariosBloqueio(core::database()))
        cmbUsuarios->addItem(u.codigo + QStringLiteral(" - ") + u.descricao, u.codigo);
    cmbUsuarios->setCurrentIndex(-1);
    lstTipoLan->clear();
    for (const CodigoDescrito& t : TiposLancamentoBloqueio(core::database())) {
        auto* item = new QListWidgetItem(t.codigo + QStringLiteral(" - ") + t.descricao, lstTipoLan);
        item->setData(Qt::UserRole, t.codigo);
    }
}

void PainelBloqueiosLancamento::GravarBloqueioClick()
{
    using ::lavrix::text::s;
    const QString usuario = cmbUsuarios->currentData().toString();
    if (usuario.isEmpty()) {
        ui::error(s("Selecione um usuário para o bloqueio."));
        return;
    }
    QStringList tipos;
    for (int i = 0; i < lstTipoLan->count(); ++i)
        if (lstTipoLan->item(i)->isSelected()) tipos << lstTipoLan->item(i)->data(Qt::UserRole).toString();
    if (tipos.isEmpty()) return;
    const QString repetido = GravaBloqueiosTipoLan(core::database(), usuario, tipos);
    if (!repetido.isEmpty()) ui::error(s("O referido bloqueio já foi cadastrado para este usuário. "));
    ReabreConsultaSistema(m_bloqueios);
}

void PainelBloqueiosLancamento::ExcluirBloqueioClick()
{
    if (!m_bloqueios->isActive() || m_bloqueios->isEmpty()) return;
    ExcluiBloqueioTipoLan(core::database(), m_bloqueios->value(QStringLiteral("USUARIO")).toString(),
                          m_bloqueios->value(QStringLiteral("TIPOLAN")).toString());
    ReabreConsultaSistema(m_bloqueios);
}

} // namespace lavrix::shell
