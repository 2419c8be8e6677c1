#include "config_tools/lavrixconfig/tfrm_principal.h"
#include "config_tools/labelededit.h"
#include "core/routines/crypt.h"
#include "core/routines/installation.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace lavrix::config_tools::lavrixconfig {

using core::ConnectionList;
using core::TDBase;

TFrm_Principal::TFrm_Principal(const QString& file, QWidget* parent)
    : ToolWindow(file.isEmpty() ? ConnectionList::defaultPath() : file, QStringLiteral("Configuração do Lavrix"),
                 QStringLiteral("LavrixConfig"), parent)
{

    Lst_Config = new QTreeWidget(this);
    Lst_Config->setObjectName(QStringLiteral("Lst_Config"));
    Lst_Config->setHeaderLabels({QStringLiteral("Nome Conexão")});
    Lst_Config->setRootIsDecorated(false);
    Lst_Config->setSelectionMode(QAbstractItemView::SingleSelection);

    SB_Novo = new QToolButton(this);
    SB_Novo->setObjectName(QStringLiteral("SB_Novo"));
    SB_Novo->setIcon(style()->standardIcon(QStyle::SP_FileDialogNewFolder));
    SB_Novo->setToolTip(QStringLiteral("Adicionar nova conexão"));
    SB_Excluir = new QToolButton(this);
    SB_Excluir->setObjectName(QStringLiteral("SB_Excluir"));
    SB_Excluir->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    SB_Excluir->setToolTip(QStringLiteral("Excluir conexão"));

    auto* fields = new QWidget(this);
    auto* grid = new QGridLayout(fields);
    Le_Nome = labeledEdit(fields, grid, 0, "Le_Nome", QStringLiteral("Nome da conexão"));
    Le_Host = labeledEdit(fields, grid, 1, "Le_Host", QStringLiteral("Remote DB ( Host:BD )"));
    showWholeText(Le_Host);
    loginEdits(fields, grid, 2, Le_usuario, Le_senha);

    Btn_Salvar = new QPushButton(QStringLiteral("Salvar"), this);
    Btn_Salvar->setObjectName(QStringLiteral("Btn_Salvar"));

    auto* tools = new QHBoxLayout;
    tools->addWidget(SB_Novo);
    tools->addWidget(SB_Excluir);
    tools->addStretch();
    auto* left = new QVBoxLayout;
    left->addLayout(tools);
    left->addWidget(Lst_Config);
    auto* right = new QVBoxLayout;
    right->addWidget(fields);
    right->addStretch();
    right->addWidget(Btn_Salvar, 0, Qt::AlignRight);
    auto* main = new QHBoxLayout(this);
    main->addLayout(left, 1);
    main->addLayout(right, 2);
    resize(620, 300);

    ui::conecta(Lst_Config, &QTreeWidget::currentItemChanged, this, [this] { LerConfiguracoes(); });
    ui::conecta(SB_Novo, &QToolButton::clicked, this, [this] { SB_NovoClick(); });
    ui::conecta(SB_Excluir, &QToolButton::clicked, this, [this] { SB_ExcluirClick(); });
    ui::conecta(Le_Nome, &QLineEdit::editingFinished, this, [this] { Le_NomeExit(); });
    ui::conecta(Btn_Salvar, &QPushButton::clicked, this, [this] { Btn_SalvarClick(); });
}

int TFrm_Principal::selectedIndex() const
{
    QTreeWidgetItem* item = Lst_Config->currentItem();
    return item ? Lst_Config->indexOfTopLevelItem(item) : -1;
}

void TFrm_Principal::fillList(int select)
{
    const QSignalBlocker block(Lst_Config);
    Lst_Config->clear();
    for (const TDBase& e : m_entries) Lst_Config->addTopLevelItem(new QTreeWidgetItem({e.Name}));
    if (select >= 0 && select < Lst_Config->topLevelItemCount())
        Lst_Config->setCurrentItem(Lst_Config->topLevelItem(select));
}

void TFrm_Principal::CarregarDB()
{
    const ConnectionList::Contents contents = ConnectionList::read(m_file);
    if (!contents.opened)
        ui::error(QStringLiteral("O arquivo ") + QDir::toNativeSeparators(m_file)
                  + QStringLiteral(" que contem as configurações de acesso ao banco de dados não pode ser encontrado."));
    m_entries = contents.entries;
    fillList(0);
    LerConfiguracoes();
}

void TFrm_Principal::LerConfiguracoes()
{
    const int i = selectedIndex();
    const TDBase e = i >= 0 && i < m_entries.size() ? m_entries.at(i) : TDBase{};
    Le_Nome->setText(e.Name);
    Le_Host->setText(e.Host);
    Le_usuario->setText(e.User);
    Le_senha->setText(e.Password);
}

void TFrm_Principal::SB_NovoClick()
{
    TDBase e;
    e.Name = QStringLiteral("Nova conexão");
    e.Host = QStringLiteral(".");
    e.User = QStringLiteral("sa");
    m_entries << e;
    fillList(int(m_entries.size()) - 1);
    LerConfiguracoes();
    Le_Nome->setFocus();
}

void TFrm_Principal::Le_NomeExit()
{
    if (m_inNameExit) return;
    m_inNameExit = true;
    const QString name = Le_Nome->text();
    if (name.trimmed().isEmpty()) {
        ui::warning(QStringLiteral("Favor digitar o nome da conexão !"));
        Le_Nome->setFocus();
    } else if (name.contains(QLatin1Char(';')) || name.contains(QLatin1Char('|'))) {
        // The file's separators: such a name would not read back.
        ui::warning(QStringLiteral("O nome da conexão não pode conter \";\" nem \"|\" !"));
        Le_Nome->setFocus();
    } else if (const int i = selectedIndex(); i >= 0) {
        m_entries[i].Name = name;
        Lst_Config->topLevelItem(i)->setText(0, name);
    }
    m_inNameExit = false;
}

void TFrm_Principal::Btn_SalvarClick()
{
    const QString host = Le_Host->text().trimmed();
    const QString user = Le_usuario->text().trimmed();
    if (host.isEmpty()) {
        ui::warning(QStringLiteral("Host inválido !"));
        return;
    }
    // The embedded engine ("sqlite:<file>") has no login.
    const bool embedded = db::ConnectionTarget::isEmbeddedServer(host.section(QLatin1Char(':'), 0, 0));
    if (user.isEmpty() && !embedded) {
        ui::warning(QStringLiteral("Usuário inválido !"));
        return;
    }
    if (!host.contains(QLatin1Char(':'))) {
        ui::error(QStringLiteral("Configuração inválida !"));
        return;
    }
    // The readers take only 100 characters of the scrambled credentials.
    if (!ConnectionList::credentialsFit(Le_usuario->text(), Le_senha->text())) {
        ui::warning(QStringLiteral("Usuário e senha juntos não podem passar de 47 caracteres !"));
        return;
    }
    // Each is scrambled on its own with a random start byte: both must come
    // back whatever byte is drawn.
    if (!core::crypt::restoresExactly(Le_usuario->text()) || !core::crypt::restoresExactly(Le_senha->text())) {
        ui::warning(QStringLiteral("Usuário e senha não podem conter caracteres especiais como \"€\" !"));
        return;
    }
    const QString base = QFileInfo(m_file).absolutePath();
    if (!testConnection(m_FDConnection, db::ConnectionTarget::parse(Le_Host->text(), base), Le_usuario->text(),
                        Le_senha->text()))
        return;

    int i = selectedIndex();
    if (i < 0) {
        // Nothing selected (an empty list): the typed values become a new entry.
        TDBase e;
        const QString name = Le_Nome->text();
        e.Name = name.trimmed().isEmpty() || name.contains(QLatin1Char(';')) || name.contains(QLatin1Char('|'))
                     ? QStringLiteral("Nova conexão")
                     : name;
        m_entries << e;
        i = int(m_entries.size()) - 1;
        fillList(i);
        Le_Nome->setText(e.Name);
    }
    m_entries[i].Host = Le_Host->text();
    m_entries[i].User = Le_usuario->text();
    // Without a user a stored password would read back as the user.
    m_entries[i].Password = Le_usuario->text().isEmpty() ? QString() : Le_senha->text();
    if (SalvarConfiguracoes()) ui::information(QStringLiteral("Configuração salva com sucesso ! "));
}

bool TFrm_Principal::SalvarConfiguracoes()
{
    if (ConnectionList::write(m_file, m_entries)) return true;
    reportWriteFailure();
    return false;
}

void TFrm_Principal::SB_ExcluirClick()
{
    const int i = selectedIndex();
    if (i < 0) return;
    if (!ui::confirm(QStringLiteral("Deseja realmente excluir a conexão selecionada ?"), QStringLiteral("Excluir"),
                     ui::PromptKind::Warning))
        return;
    m_entries.removeAt(i);
    Le_Nome->clear();
    Le_Host->clear();
    Le_usuario->clear();
    Le_senha->clear();
    if (SalvarConfiguracoes()) CarregarDB();
    else fillList(0);
}

} // namespace lavrix::config_tools::lavrixconfig
