#include "ui_common/menupermissoes.h"

#include "core/programflags.h"
#include "core/routines/log.h"
#include "core/session.h"
#include "platform/dataset/fieldlink.h"
#include "platform/dataset/recordsetmodel.h"
#include "platform/db/database.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/regrasseguranca.h"
#include "ui_common/regrastela.h"
#include "ui_common/tfrm_secacesso.h"

#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMetaMethod>
#include <QPointer>
#include <QTabWidget>

namespace lavrix::ui_common {

namespace {

const char kAlvo[] = "lavrixAlvoPermissao";
const char kPoemenu[] = "lavrixPoemenu";
const QString kAcaoMenu = QStringLiteral("Ação do Menu");
const QString kInserirMenu = QStringLiteral("Inserir/alterar Permissões deste MENU");
const QString kZerarMenu = QStringLiteral("Zerar Permissões deste MENU");

QPointer<QObject>& alvoAtual()
{
    static QPointer<QObject> alvo;
    return alvo;
}

class FiltroPermissoes : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::ContextMenu || !core::ModoEdicaoPermissoes) return false;
        QObject* alvo = o->property(kAlvo).value<QObject*>();
        abreMenuPermissoes(alvo ? alvo : o, static_cast<QContextMenuEvent*>(e)->globalPos());
        return true;
    }
};

FiltroPermissoes* filtro()
{
    static auto* f = new FiltroPermissoes;
    return f;
}

void observa(QWidget* w, QObject* alvo)
{
    if (!w) return;
    w->setProperty(kAlvo, QVariant::fromValue<QObject*>(alvo));
    w->removeEventFilter(filtro());
    w->installEventFilter(filtro());
}

bool temTratador(QAction* a)
{
    struct Acesso : QObject {
        static bool conectado(const QObject* o, const QMetaMethod& m)
        {
            return (o->*(&Acesso::isSignalConnected))(m);
        }
    };
    return Acesso::conectado(a, QMetaMethod::fromSignal(&QAction::triggered));
}

// The page meant on a tab widget: its current page when the user says so.
QObject* escolheAba(QObject* componente, bool inserir)
{
    auto* p = qobject_cast<QTabWidget*>(componente);
    if (!p || !p->currentWidget()) return componente;
    const QString aba = p->tabText(p->currentIndex());
    const QString pergunta = inserir ? QStringLiteral("Você deseja aplicar as regras para a aba selecionada ( ") + aba
                                           + QStringLiteral(" ) ?")
                                     : QStringLiteral("Você deseja excluir as regras da aba selecionada ( ") + aba
                                           + QStringLiteral(" ) ?");
    if (ui::prompts().ask(ui::PromptKind::Confirmation, QStringLiteral("Página de Controle"), pergunta, ui::Buttons::YesNo,
                          ui::Answer::Yes)
        == ui::Answer::Yes)
        return p->currentWidget();
    ui::warning(inserir ? QStringLiteral("A regra será aplicada em todas as abas da página de controle.")
                        : QStringLiteral("Todas as regras da página de controle serão excluidas."));
    return componente;
}

bool exigeAdministrador()
{
    if (usuarioAdministrador()) return true;
    ui::error(QStringLiteral("Somente para administradores"));
    return false;
}

db::RecordSet* recordSetDaGrade(const QObject* o)
{
    QAbstractItemModel* m = nullptr;
    if (auto* g = qobject_cast<const Grid*>(o)) m = g->sourceModel();
    else if (auto* v = qobject_cast<const QAbstractItemView*>(o)) m = v->model();
    while (auto* proxy = qobject_cast<QAbstractProxyModel*>(m)) m = proxy->sourceModel();
    auto* rm = qobject_cast<db::RecordSetModel*>(m);
    return rm ? rm->recordSet() : nullptr;
}

} // namespace

QMenu* menupermissoes()
{
    static QPointer<QMenu> menu;
    if (!menu) {
        menu = new QMenu;
        menu->setObjectName(QStringLiteral("menupermissoes"));
        QAction* inserir = menu->addAction(QStringLiteral("Inserir/alterar Permissões"));
        inserir->setObjectName(QStringLiteral("InseriralterarPermisses1"));
        QAction* zerar = menu->addAction(QStringLiteral("Zerar Permissões"));
        zerar->setObjectName(QStringLiteral("ZerarPermisses1"));
        ui::conecta(inserir, &QAction::triggered, menu.data(), [] {
            if (QObject* alvo = alvoAtual()) InseriralterarPermisses1Click(alvo);
        });
        ui::conecta(zerar, &QAction::triggered, menu.data(), [] {
            if (QObject* alvo = alvoAtual()) ZerarPermisses1Click(alvo);
        });
    }
    return menu;
}

void abreMenuPermissoes(QObject* componente, const QPoint& posicaoGlobal)
{
    alvoAtual() = componente;
    menupermissoes()->exec(posicaoGlobal);
}

void AtribuiMenuPermissoes(QObject* componente)
{
    if (auto* a = qobject_cast<QAction*>(componente)) {
        Poemenu(a);
        return;
    }
    auto* w = qobject_cast<QWidget*>(componente);
    if (!w) return;
    observa(w, w);
    if (auto* g = qobject_cast<Grid*>(w)) {
        observa(g->view(), w);
        observa(g->view()->viewport(), w);
    } else if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) {
        observa(area->viewport(), w);
    }
}

void Poemenu(QAction* item)
{
    if (!item || item->property(kPoemenu).toBool()) return;
    item->setProperty(kPoemenu, true);
    QMenu* sub = item->menu();
    const bool tratador = temTratador(item);
    if (!sub) {
        sub = new QMenu(qobject_cast<QWidget*>(item->parent()));
        if (!sub->parent()) QObject::connect(item, &QObject::destroyed, sub, &QObject::deleteLater);
        item->setMenu(sub);
    }
    if (tratador && item->text() != kAcaoMenu) {
        // The item now opens its entries; its own command moves to the first one.
        QAction* acao = new QAction(kAcaoMenu, sub);
        QObject* destino = item;
        QObject::connect(acao, &QAction::triggered, item, [destino] {
            if (auto* original = qobject_cast<QAction*>(destino)) original->trigger();
        });
        sub->insertAction(sub->actions().value(0), acao);
    }
    if (item->text() != kInserirMenu) {
        QAction* a = sub->addAction(kInserirMenu);
        ui::conecta(a, &QAction::triggered, sub, [item] { InseriralterarPermisses1Click(item); });
    }
    if (item->text() != kZerarMenu) {
        QAction* a = sub->addAction(kZerarMenu);
        ui::conecta(a, &QAction::triggered, sub, [item] { ZerarPermisses1Click(item); });
    }
}

QWidget* formDoComponente(QObject* componente)
{
    QObject* o = componente;
    while (o && !o->isWidgetType()) o = o->parent();
    auto* w = qobject_cast<QWidget*>(o);
    while (w && (qobject_cast<QMenu*>(w) || qobject_cast<QMenuBar*>(w))) w = w->parentWidget();
    return w ? formOf(w) : nullptr;
}

QString campoDoComponente(const QObject* componente)
{
    auto* w = qobject_cast<const QWidget*>(componente);
    db::FieldLink* link = w ? db::FieldLink::of(w) : nullptr;
    return link ? link->fieldName() : QString();
}

QString tabelaDoComponente(const QObject* componente)
{
    auto* w = qobject_cast<const QWidget*>(componente);
    if (!w) return {};
    db::RecordSet* rs = nullptr;
    if (db::FieldLink* link = db::FieldLink::of(w)) rs = link->recordSet();
    else rs = recordSetDaGrade(w);
    return rs ? rs->updateTable() : QString();
}

void registraComponente(db::Database& db, const QString& form, const QString& componente, int idForm,
                        const QString& tabela, const QString& campo)
{
    db.exec(QStringLiteral("INSERT INTO Rirod_secComponente (Sec_Form, Sec_componente, Sec_tipo, IDForm, Sec_Table, Sec_Field) "
                           "VALUES (:form, :componente, '', :idform, COALESCE(:tabela, ''), COALESCE(:campo, '')) "
                           "ON CONFLICT DO NOTHING"),
            {{QStringLiteral("form"), form},
             {QStringLiteral("componente"), componente},
             {QStringLiteral("idform"), idForm},
             {QStringLiteral("tabela"), tabela},
             {QStringLiteral("campo"), campo}});
}

void removeRegistroComponente(db::Database& db, const QString& form, const QString& componente)
{
    const db::Params p{{QStringLiteral("form"), nomeBaseForm(form)}, {QStringLiteral("componente"), componente}};
    db::Transaction t(db);
    db.exec(QStringLiteral("DELETE FROM Rirod_secAcesso WHERE Seca_Sec_id IN (SELECT Sec_id FROM Rirod_secComponente "
                           "WHERE Sec_Form = :form AND Sec_componente = :componente)"),
            p);
    db.exec(QStringLiteral("DELETE FROM Rirod_secComponente WHERE Sec_Form = :form AND Sec_componente = :componente"), p);
    t.commit();
}

void InseriralterarPermisses1Click(QObject* componente)
{
    if (!componente || !exigeAdministrador()) return;
    QWidget* form = formDoComponente(componente);
    if (!form) return;
    QObject* alvo = escolheAba(componente, true);
    const QString base = nomeBaseForm(form->objectName());
    const int idForm = tagDe(form);
    const QString campo = campoDoComponente(alvo);
    try {
        registraComponente(core::database(), base, alvo->objectName(), idForm, tabelaDoComponente(alvo), campo);
    } catch (const std::exception& e) {
        core::GravaLog(QString(), QString(), QStringLiteral("Registro de componente ") + alvo->objectName()
                                                 + QStringLiteral(": ") + ui::exceptionText(e));
    }
    TFrm_Secacesso editor(form);
    editor.inicia(base, alvo->objectName(), idForm, campo);
}

void ZerarPermisses1Click(QObject* componente)
{
    if (!componente || !exigeAdministrador()) return;
    QWidget* form = formDoComponente(componente);
    if (!form) return;
    QObject* alvo = escolheAba(componente, false);
    try {
        removeRegistroComponente(core::database(), form->objectName(), alvo->objectName());
        CarregaRegrasSeguranca(true);
    } catch (const std::exception& e) {
        core::GravaLog(QString(), QString(), QStringLiteral("Exclusão de regras do componente ") + alvo->objectName()
                                                 + QStringLiteral(": ") + ui::exceptionText(e));
    }
}

} // namespace lavrix::ui_common
