#include "ui_common/regrastela.h"
#include "ui_common/camposobrigatorios.h"

#include "core/access/accesscodes.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/programflags.h"
#include "core/routines/datas.h"
#include "core/routines/installation.h"
#include "core/routines/localfiles.h"
#include "core/routines/legendas.h"
#include "core/routines/log.h"
#include "platform/dataset/columncaptions.h"
#include "platform/dataset/fieldlink.h"
#include "platform/ui/failure.h"
#include "platform/ui/prompt.h"
#include "ui_common/acesso.h"
#include "ui_common/grids/grid.h"
#include "ui_common/menupermissoes.h"
#include "ui_common/regrasseguranca.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>

namespace lavrix::ui_common {

namespace {

const char kCor[] = "cor";
const char kEstado[] = "lavrixEstadoAntesRegras";
const char kDestaque[] = "lavrixDestacaAba";

void registraFalha(const QString& onde, const QString& texto)
{
    core::GravaLog(QString(), QString(), onde + QStringLiteral(": ") + texto);
}

bool modoEdicao() { return core::ModoEdicaoPermissoes; }

// A tab page: the page widget of a tab widget, with its index.
QTabWidget* abaDe(const QObject* o, int* indice = nullptr)
{
    auto* w = qobject_cast<const QWidget*>(o);
    if (!w) return nullptr;
    auto* pilha = qobject_cast<QStackedWidget*>(w->parentWidget());
    auto* paginas = pilha ? qobject_cast<QTabWidget*>(pilha->parentWidget()) : nullptr;
    if (!paginas) return nullptr;
    const int i = paginas->indexOf(const_cast<QWidget*>(w));
    if (i < 0) return nullptr;
    if (indice) *indice = i;
    return paginas;
}

// A radio group: a group box holding radio buttons.
bool ehGrupoRadio(const QObject* o)
{
    auto* g = qobject_cast<const QGroupBox*>(o);
    return g && !g->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly).isEmpty();
}

bool ehMemo(const QObject* o) { return qobject_cast<const QPlainTextEdit*>(o) || qobject_cast<const QTextEdit*>(o); }

bool ehGrade(const QObject* o) { return qobject_cast<const Grid*>(o) || qobject_cast<const QAbstractItemView*>(o); }

bool ehPainel(const QObject* o)
{
    if (abaDe(o)) return false;
    if (o->metaObject() == &QWidget::staticMetaObject || o->metaObject() == &QFrame::staticMetaObject
        || o->metaObject() == &QScrollArea::staticMetaObject)
        return true;
    return false;
}

bool vinculado(const QObject* o)
{
    auto* w = qobject_cast<const QWidget*>(o);
    return w && db::FieldLink::of(w);
}

bool ehEntrada(const QObject* o)
{
    return qobject_cast<const QLineEdit*>(o) || ehMemo(o) || qobject_cast<const QComboBox*>(o)
           || qobject_cast<const QAbstractSpinBox*>(o) || (qobject_cast<const QCheckBox*>(o) && vinculado(o))
           || ehGrupoRadio(o);
}

bool ehEdicao(const QObject* o) { return qobject_cast<const QLineEdit*>(o) || qobject_cast<const QAbstractSpinBox*>(o); }

bool ehBotaoOuItem(const QObject* o)
{
    return abaDe(o) || qobject_cast<const QAction*>(o) || qobject_cast<const QAbstractButton*>(o) || ehGrupoRadio(o);
}

void defineLegenda(QObject* o, const QString& texto)
{
    int i = 0;
    if (QTabWidget* p = abaDe(o, &i)) p->setTabText(i, texto);
    else if (auto* a = qobject_cast<QAction*>(o)) a->setText(texto);
    else if (auto* b = qobject_cast<QAbstractButton*>(o)) b->setText(texto);
    else if (auto* g = qobject_cast<QGroupBox*>(o)) g->setTitle(texto);
    else if (auto* l = qobject_cast<QLabel*>(o)) l->setText(texto);
}

QString legendaDe(const QObject* o)
{
    int i = 0;
    if (QTabWidget* p = abaDe(o, &i)) return p->tabText(i);
    if (auto* a = qobject_cast<const QAction*>(o)) return a->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(o)) return b->text();
    if (auto* g = qobject_cast<const QGroupBox*>(o)) return g->title();
    if (auto* l = qobject_cast<const QLabel*>(o)) return l->text();
    return {};
}

// Remembers what the rules may change, once, so DesfazRegrasTela can put it back.
void guardaEstado(QObject* o)
{
    if (o->property(kEstado).isValid()) return;
    QVariantMap e;
    int i = 0;
    if (QTabWidget* p = abaDe(o, &i)) {
        e[QStringLiteral("visivel")] = p->isTabVisible(i);
        e[QStringLiteral("habilitado")] = p->isTabEnabled(i);
    } else if (auto* a = qobject_cast<QAction*>(o)) {
        e[QStringLiteral("visivel")] = a->isVisible();
        e[QStringLiteral("habilitado")] = a->isEnabled();
    } else if (auto* w = qobject_cast<QWidget*>(o)) {
        e[QStringLiteral("visivel")] = !w->isHidden();
        e[QStringLiteral("habilitado")] = w->isEnabled();
        e[QStringLiteral("paleta")] = QVariant::fromValue(w->palette());
        e[QStringLiteral("paletaPropria")] = w->testAttribute(Qt::WA_SetPalette);
        e[QStringLiteral("cor")] = w->property(kCor);
        const QVariant ro = w->property("readOnly");
        if (ro.isValid()) e[QStringLiteral("somenteLeitura")] = ro;
    }
    e[QStringLiteral("legenda")] = legendaDe(o);
    e[QStringLiteral("tag")] = o->property("tag");
    o->setProperty(kEstado, e);
}

bool temTratadorMudanca(QTabWidget* p)
{
    // Whether anything listens to currentChanged (protected in QObject,
    // reached through a member pointer of a derived class).
    struct Acesso : QObject {
        static bool conectado(const QObject* o, const QMetaMethod& m)
        {
            return (o->*(&Acesso::isSignalConnected))(m);
        }
    };
    return Acesso::conectado(p, QMetaMethod::fromSignal(&QTabWidget::currentChanged));
}

void ligaDestaque(QWidget* form, QTabWidget* p)
{
    if (p->property(kDestaque).toBool()) return;
    p->setProperty(kDestaque, true);
    QObject::connect(p, &QTabWidget::currentChanged, p, [form, p](int) {
        try {
            DestacaAbaAtiva(form, p);
        } catch (const std::exception& e) {
            registraFalha(QStringLiteral("DestacaAbaAtiva"), ui::exceptionText(e));
        }
    });
}

// Label.txt: captions of labels, tabs, check boxes, radio groups, grid
// columns and the form itself.
void aplicaLegendas(QWidget* form)
{
    if (!QFileInfo::exists(core::LocalFiles::readPath(QStringLiteral("Label.txt")))) return;
    const core::EntradasLegenda& entradas = core::entradasLegenda();
    if (entradas.isEmpty()) return;
    const QList<QObject*> componentes = componentesForm(form);
    for (const auto& [antigo, novo] : entradas) {
        const QString chave = antigo.toUpper();
        for (QObject* o : componentes) {
            if (auto* g = qobject_cast<Grid*>(o)) {
                // A column whose caption is its name in words still answers to its name.
                for (int c = 0; c < g->columnCount(); ++c)
                    if (g->column(c).caption.toUpper() == chave ||
                        (g->column(c).field.toUpper() == chave && g->column(c).caption == db::columnCaption(g->column(c).field)))
                        g->updateColumn(c, [&novo](GridColumn& col) { col.caption = novo; });
                continue;
            }
            const bool legendavel = qobject_cast<QLabel*>(o) || abaDe(o) || qobject_cast<QCheckBox*>(o) || ehGrupoRadio(o);
            if (legendavel && legendaDe(o).toUpper() == chave) defineLegenda(o, novo);
        }
        if (form->windowTitle().toUpper() == chave) form->setWindowTitle(novo);
    }
}

// The rule row of the component in the rule query: by the form's name, then
// by its base name; -1 when none.
int linhaRegra(const db::RecordSet& q, const QString& form, const QString& componente, int tag)
{
    const QString base = nomeBaseForm(form);
    for (const QString& nome : {form, base}) {
        for (int r = 0; r < q.recordCount(); ++r) {
            if (q.valueAt(r, QStringLiteral("IDForm")).toInt() != tag) continue;
            if (q.valueAt(r, QStringLiteral("Sec_Form")).toString().compare(nome, Qt::CaseInsensitive) != 0) continue;
            if (q.valueAt(r, QStringLiteral("Sec_componente")).toString().compare(componente, Qt::CaseInsensitive) != 0)
                continue;
            return r;
        }
        if (base == form) break;
    }
    return -1;
}

bool regrasCarregadas()
{
    const db::RecordSet& q = core::datamGer().QryComponentes();
    return q.isActive() && !q.isEmpty();
}

bool segurancaV2()
{
    core::TDatam_Ger& dm = core::datamGer();
    return dm.isOpen() && dm.LeParametroLogico(QStringLiteral("SegurancaV2"));
}

} // namespace

QColor corObrigatoria() { return QColor(0xC0, 0xDC, 0xC0); }
QColor corAlerta() { return QColor(0xFF, 0x00, 0xFF); }
QColor corSomenteLeitura() { return QApplication::palette().color(QPalette::Button); }

QColor corControle(const QWidget* controle)
{
    if (!controle) return {};
    const QVariant c = controle->property(kCor);
    if (c.isValid()) return c.value<QColor>();
    if (controle->testAttribute(Qt::WA_SetPalette)) return controle->palette().color(QPalette::Base);
    return {};
}

void pintaControle(QWidget* controle, const QColor& cor)
{
    if (!controle) return;
    controle->setProperty(kCor, cor);
    QPalette p = controle->palette();
    p.setColor(QPalette::Base, cor);
    if (qobject_cast<QCheckBox*>(controle) || qobject_cast<QGroupBox*>(controle)) {
        p.setColor(QPalette::Window, cor);
        controle->setAutoFillBackground(true);
    }
    // A closed list that cannot be typed in is drawn as a button.
    if (auto* lista = qobject_cast<QComboBox*>(controle); lista && !lista->isEditable()) p.setColor(QPalette::Button, cor);
    controle->setPalette(p);
}

int tagDe(const QObject* componente)
{
    if (!componente) return 0;
    if (auto* g = qobject_cast<const Grid*>(componente)) return g->tag();
    return componente->property("tag").toInt();
}

void defineTag(QObject* componente, int tag)
{
    if (!componente) return;
    if (auto* g = qobject_cast<Grid*>(componente)) g->setTag(tag);
    componente->setProperty("tag", tag);
}

QString nomeBaseForm(const QString& nomeForm)
{
    static const QRegularExpression sufixo(QStringLiteral("_\\d+$"));
    QString base = nomeForm;
    base.remove(sufixo);
    return base;
}

QList<QObject*> componentesForm(QWidget* form)
{
    QList<QObject*> lista;
    if (!form) return lista;
    for (QObject* o : form->findChildren<QObject*>()) {
        const QString nome = o->objectName();
        if (nome.isEmpty() || nome.startsWith(QLatin1String("qt_"))) continue;
        if (!o->isWidgetType() && !qobject_cast<QAction*>(o)) continue;
        lista << o;
    }
    return lista;
}

QObject* acheComponente(QWidget* form, const QString& nome)
{
    if (!form || nome.isEmpty()) return nullptr;
    if (QObject* o = form->findChild<QObject*>(nome)) return o;
    for (QObject* o : componentesForm(form))
        if (o->objectName().compare(nome, Qt::CaseInsensitive) == 0) return o;
    return nullptr;
}

bool usuarioAdministrador() { return acessoPermitido(QString::fromLatin1(core::access::AdministradorTeste), false); }

bool administradorEmEdicao() { return modoEdicao() && usuarioAdministrador(); }

void AjustaVisivelEditavel(QObject* c, int aspecto, bool permitido)
{
    if (!c) return;
    const bool valor = permitido || administradorEmEdicao();
    int indice = 0;
    QTabWidget* paginas = abaDe(c, &indice);
    auto* acao = qobject_cast<QAction*>(c);
    auto* w = qobject_cast<QWidget*>(c);
    if (aspecto == 1) {
        if (paginas) {
            paginas->setTabVisible(indice, valor);
            if (!valor) defineTag(c, TagAbaOculta);
        } else if (acao) {
            acao->setVisible(valor);
        } else if (w) {
            w->setVisible(valor);
            if (!valor && tagDe(c) <= 500) defineTag(c, TagBloqueadoRegra);
        }
        return;
    }
    if (paginas) {
        paginas->setTabEnabled(indice, valor);
        return;
    }
    if (acao) {
        acao->setEnabled(valor);
        return;
    }
    if (!w) return;
    w->setEnabled(valor);
    if (!valor && tagDe(c) <= 500) defineTag(c, TagBloqueadoRegra);
    if (valor) return;
    if (ehPainel(c)) {
        if (auto* f = qobject_cast<QFrame*>(w)) f->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    } else if (ehMemo(c)) {
        w->setEnabled(true);
        if (auto* m = qobject_cast<QPlainTextEdit*>(w)) m->setReadOnly(true);
        if (auto* m = qobject_cast<QTextEdit*>(w)) m->setReadOnly(true);
        pintaControle(w, corSomenteLeitura());
        if (vinculado(c)) defineTag(c, TagAbaOculta);
    } else if (ehGrade(c)) {
        w->setEnabled(true);
        if (auto* g = qobject_cast<Grid*>(w)) g->view()->setEditTriggers(QAbstractItemView::NoEditTriggers);
        if (auto* v = qobject_cast<QAbstractItemView*>(w)) v->setEditTriggers(QAbstractItemView::NoEditTriggers);
        defineTag(c, TagGradeSomenteLeitura);
    } else if ((vinculado(c) && (qobject_cast<QComboBox*>(c) || ehEdicao(c) || qobject_cast<QCheckBox*>(c)
                                 || ehGrupoRadio(c)))
               || qobject_cast<QLineEdit*>(c)) {
        if (tagDe(c) < 700) defineTag(c, TagEntradaBloqueada);
    }
}

bool AplicaRegraComponente(QObject* c, QWidget* form)
{
    if (!c || !form) return false;
    const db::RecordSet& q = core::datamGer().QryComponentes();
    if (!q.isActive()) return false;
    const int r = linhaRegra(q, form->objectName(), c->objectName(), tagDe(form));
    if (r < 0) return false;
    guardaEstado(c);
    const bool visivel = q.valueAt(r, QStringLiteral("Seca_Visible")).toBool();
    const bool editavel = q.valueAt(r, QStringLiteral("Seca_Edit")).toBool();
    const bool obrigatorio = q.valueAt(r, QStringLiteral("Seca_obrigatorio")).toBool();
    const QString label = q.valueAt(r, QStringLiteral("Seca_label")).toString();
    const QString nome = c->objectName();
    const auto ambos = [&] {
        AjustaVisivelEditavel(c, 1, visivel);
        AjustaVisivelEditavel(c, 2, editavel);
    };
    if (qobject_cast<QLabel*>(c) || ehPainel(c) || qobject_cast<QGroupBox*>(c)) {
        ambos();
        if ((qobject_cast<QLabel*>(c) || qobject_cast<QGroupBox*>(c)) && !label.trimmed().isEmpty() && !modoEdicao())
            defineLegenda(c, label);
        AjustaComponentesVinculados(form, nome);
    }
    if (ehBotaoOuItem(c)) {
        ambos();
        if (!modoEdicao() && !label.trimmed().isEmpty()) defineLegenda(c, label);
        AjustaComponentesVinculados(form, nome);
    }
    if (ehEntrada(c)) {
        ambos();
        if (obrigatorio) pintaControle(qobject_cast<QWidget*>(c), corObrigatoria());
        AjustaComponentesVinculados(form, nome);
    }
    if (ehEdicao(c)) {
        ambos();
        AjustaComponentesVinculados(form, nome);
    }
    if (ehGrade(c)) {
        ambos();
        AjustaComponentesVinculados(form, nome);
    }
    return false;
}

void AplicaRegrasTela(QWidget* form)
{
    if (!form) return;
    try {
        aplicaLegendas(form);
    } catch (const std::exception& e) {
        registraFalha(QStringLiteral("AplicaRegrasTela (legendas)"), ui::exceptionText(e));
    }
    try {
        const bool regras = regrasCarregadas();
        if (!modoEdicao() && !regras) {
            PadronizaComponentes(form);
            return;
        }
        if (!modoEdicao() && segurancaV2()) {
            CarregaRegrasSeguranca(false);
            const QString base = nomeBaseForm(form->objectName());
            const int tag = tagDe(form);
            if (const TListaRegraSeguranca* lista = listaRegrasSeguranca()) {
                for (const TListaRegraSegurancaItems& item : lista->itens()) {
                    if (item.SecForm.compare(base, Qt::CaseInsensitive) != 0 || item.IDForm != tag) continue;
                    try {
                        AplicaRegraComponente(acheComponente(form, item.SecComponente), form);
                    } catch (const std::exception& e) {
                        registraFalha(QStringLiteral("AplicaRegrasTela ") + item.SecComponente, ui::exceptionText(e));
                    }
                }
            }
            PadronizaComponentes(form);
            return;
        }
        const bool adminEdicao = administradorEmEdicao();
        for (QObject* c : componentesForm(form)) {
            try {
                if (regras && !adminEdicao) {
                    AplicaRegraComponente(c, form);
                } else if (modoEdicao()) {
                    AplicaRegraComponente(c, form);
                    AtribuiMenuPermissoes(c);
                }
            } catch (const std::exception& e) {
                registraFalha(QStringLiteral("AplicaRegrasTela ") + c->objectName(), ui::exceptionText(e));
            }
            if (auto* p = qobject_cast<QTabWidget*>(c); p && !temTratadorMudanca(p)) ligaDestaque(form, p);
        }
    } catch (const std::exception& e) {
        registraFalha(QStringLiteral("AplicaRegrasTela"), ui::exceptionText(e));
    }
}

void DesfazRegrasTela(QWidget* form)
{
    if (!form) return;
    for (QObject* o : componentesForm(form)) {
        const QVariant v = o->property(kEstado);
        if (!v.isValid()) continue;
        const QVariantMap e = v.toMap();
        o->setProperty(kEstado, QVariant());
        const bool visivel = e.value(QStringLiteral("visivel"), true).toBool();
        const bool habilitado = e.value(QStringLiteral("habilitado"), true).toBool();
        int i = 0;
        if (QTabWidget* p = abaDe(o, &i)) {
            p->setTabVisible(i, visivel);
            p->setTabEnabled(i, habilitado);
        } else if (auto* a = qobject_cast<QAction*>(o)) {
            a->setVisible(visivel);
            a->setEnabled(habilitado);
        } else if (auto* w = qobject_cast<QWidget*>(o)) {
            w->setVisible(visivel);
            w->setEnabled(habilitado);
            if (e.value(QStringLiteral("paletaPropria")).toBool()) w->setPalette(e.value(QStringLiteral("paleta")).value<QPalette>());
            else w->setPalette(QPalette());
            w->setProperty(kCor, e.value(QStringLiteral("cor")));
            if (e.contains(QStringLiteral("somenteLeitura")))
                w->setProperty("readOnly", e.value(QStringLiteral("somenteLeitura")));
        }
        if (legendaDe(o) != e.value(QStringLiteral("legenda")).toString())
            defineLegenda(o, e.value(QStringLiteral("legenda")).toString());
        const QVariant tag = e.value(QStringLiteral("tag"));
        if (auto* g = qobject_cast<Grid*>(o)) g->setTag(tag.toInt());
        o->setProperty("tag", tag);
    }
}

namespace {

// What a mandatory control holds, for the check.
struct Exame {
    bool considerado = false;
    bool falta = false;  // counts as not filled
    bool vazio = false;  // listed (value empty)
    bool listavel = true;
    QString nome;
};

Exame examina(QWidget* w, db::RecordSet* fonte)
{
    Exame x;
    if (!w || corControle(w) != corObrigatoria()) return x;
    db::FieldLink* link = db::FieldLink::of(w);
    if (!link) {
        // A plain combo box painted green: never listed.
        if (auto* cb = qobject_cast<QComboBox*>(w)) {
            x.considerado = true;
            x.listavel = false;
            x.falta = x.vazio = cb->currentIndex() < 0;
        }
        return x;
    }
    if (link->recordSet() != fonte) return x;
    const db::Field* f = link->field();
    x.nome = f ? f->displayLabel() : link->fieldName();
    if (ehGrupoRadio(w)) {
        x.considerado = true;
        bool escolhido = false;
        for (QRadioButton* b : w->findChildren<QRadioButton*>()) escolhido = escolhido || b->isChecked();
        x.falta = x.vazio = !escolhido;
    } else if (auto* cb = qobject_cast<QCheckBox*>(w)) {
        x.considerado = true;
        x.falta = x.vazio = !cb->isChecked();
    } else if (auto* cb = qobject_cast<QComboBox*>(w)) {
        x.considerado = true;
        x.falta = x.vazio = cb->currentText().trimmed().isEmpty();
    } else if (ehMemo(w)) {
        x.considerado = true;
        const QString t = qobject_cast<QPlainTextEdit*>(w) ? qobject_cast<QPlainTextEdit*>(w)->toPlainText()
                                                           : qobject_cast<QTextEdit*>(w)->toPlainText();
        x.falta = x.vazio = t.trimmed().isEmpty();
    } else if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w)) {
        x.considerado = true;
        const QString texto = qobject_cast<QLineEdit*>(w) ? qobject_cast<QLineEdit*>(w)->text()
                                                          : qobject_cast<QAbstractSpinBox*>(w)->text();
        const bool data = f && (f->type() == db::ColumnType::Date || f->type() == db::ColumnType::DateTime);
        if (data) {
            static const QRegularExpression digito(QStringLiteral("\\d"));
            x.vazio = !texto.contains(digito);
            x.falta = !core::DataValida(texto, false, false);
        } else {
            x.falta = x.vazio = texto.trimmed().isEmpty();
        }
    }
    return x;
}

// An editor without a record-set link painted mandatory.
Exame examinaSolto(QWidget* w, const QString& legenda)
{
    Exame x;
    if (!w || corControle(w) != corObrigatoria()) return x;
    x.nome = legenda;
    x.considerado = true;
    if (auto* cb = qobject_cast<QCheckBox*>(w)) {
        x.falta = x.vazio = !cb->isChecked();
    } else if (auto* cb = qobject_cast<QComboBox*>(w)) {
        x.falta = x.vazio = cb->currentText().trimmed().isEmpty();
    } else if (ehMemo(w)) {
        const QString t = qobject_cast<QPlainTextEdit*>(w) ? qobject_cast<QPlainTextEdit*>(w)->toPlainText()
                                                           : qobject_cast<QTextEdit*>(w)->toPlainText();
        x.falta = x.vazio = t.trimmed().isEmpty();
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        x.falta = x.vazio = e->text().trimmed().isEmpty();
    } else if (auto* sp = qobject_cast<QAbstractSpinBox*>(w)) {
        x.falta = x.vazio = sp->text().trimmed().isEmpty();
    } else {
        x.considerado = false;
    }
    return x;
}

// The message of the fields missing; empty when nothing is.
QString mensagemObrigatorios(bool falta, const QString& lista, const QString& operacao)
{
    if (!falta) return {};
    if (!lista.isEmpty())
        return QStringLiteral("Todos os campos destacados de verde são de preenchimento obrigatório : \r") + lista;
    return QStringLiteral("Todos os campos em verde são de preenchimento obrigatório.\rExistem campos não "
                          "preenchidos.\rImpossível gravar ")
           + operacao;
}

bool avisaObrigatorios(bool falta, const QString& lista, const QString& operacao)
{
    if (!falta) return true;
    ui::error(mensagemObrigatorios(falta, lista, operacao));
    return false;
}

} // namespace

QString FaltasCamposObrigatorios(QWidget* form, db::RecordSet* source, const QString& operacao)
{
    if (!form) return {};
    try {
        bool falta = false;
        QString lista;
        for (QWidget* w : form->findChildren<QWidget*>()) {
            const Exame x = examina(w, source);
            if (!x.considerado) continue;
            falta = falta || x.falta;
            if (x.vazio && x.listavel) lista += QLatin1Char('"') + x.nome + QStringLiteral("\"\r");
        }
        return mensagemObrigatorios(falta, lista, operacao);
    } catch (const std::exception& e) {
        registraFalha(QStringLiteral("VerificaCamposObrigatorios"), ui::exceptionText(e));
        return {};
    }
}

bool VerificaCamposObrigatorios(QWidget* form, db::RecordSet* source, const QString& operacao)
{
    const QString faltas = FaltasCamposObrigatorios(form, source, operacao);
    if (faltas.isEmpty()) return true;
    ui::error(faltas);
    return false;
}

bool VerificaCamposObrigatorios(const QList<ControleObrigatorio>& controles, const QString& operacao)
{
    bool falta = false;
    QString lista;
    for (const ControleObrigatorio& c : controles) {
        const Exame x = examinaSolto(c.controle, c.legenda);
        if (!x.considerado) continue;
        falta = falta || x.falta;
        if (x.vazio) lista += QLatin1Char('"') + x.nome + QStringLiteral("\"\r");
    }
    return avisaObrigatorios(falta, lista, operacao);
}

namespace {

bool recolore(QWidget* form, QWidget* painel, const QColor& de, const QColor& para)
{
    if (!form || !painel) return true;
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (w->parentWidget() != painel || !db::FieldLink::of(w)) continue;
        if (!qobject_cast<QLineEdit*>(w) && !qobject_cast<QAbstractSpinBox*>(w)) continue;
        if (corControle(w) == de) pintaControle(w, para);
    }
    return true;
}

} // namespace

bool DestacaObrigatoriosPainel(QWidget* form, QWidget* painel)
{
    return recolore(form, painel, corObrigatoria(), corAlerta());
}

bool RestauraObrigatoriosPainel(QWidget* form, QWidget* painel)
{
    return recolore(form, painel, corAlerta(), corObrigatoria());
}

void PadronizaComponentes(QWidget* form)
{
    if (!form) return;
    for (QTabWidget* p : form->findChildren<QTabWidget*>()) {
        if (p->property(kDestaque).toBool() || temTratadorMudanca(p)) continue;
        ligaDestaque(form, p);
        if (p->count() > 0) p->setCurrentIndex(0);
        DestacaAbaAtiva(form, p);
    }
}

void DestacaAbaAtiva(QWidget*, QTabWidget* paginas)
{
    if (!paginas) return;
    QTabBar* barra = paginas->tabBar();
    const QColor destaque = paginas->palette().color(QPalette::Highlight);
    for (int i = 0; i < paginas->count(); ++i) barra->setTabTextColor(i, i == paginas->currentIndex() ? destaque : QColor());
}

void AjustaComponentesVinculados(QWidget* form, const QString& componente)
{
    if (!form) return;
    const QString nomeForm = form->objectName();
    QWidget* regrado = qobject_cast<QWidget*>(acheComponente(form, componente));
    if (!regrado) return;
    const auto acha = [form](const char* nome) { return qobject_cast<QWidget*>(acheComponente(form, QLatin1String(nome))); };
    const auto igual = [&componente](const char* nome) { return componente.compare(QLatin1String(nome), Qt::CaseInsensitive) == 0; };
    const bool visivel = !regrado->isHidden();
    const bool habilitado = regrado->isEnabled();
    const auto segue = [&](QWidget* w, bool vis, bool hab) {
        if (!w) return;
        if (vis) w->setVisible(visivel);
        if (hab) w->setEnabled(habilitado);
    };
    if (nomeForm.left(11).compare(QLatin1String("Form_Agenda"), Qt::CaseInsensitive) == 0) {
        if (igual("DBEdit8")) {
            segue(acha("Dtp_PrazoFatal"), true, true);
            segue(acha("Label28"), true, false);
        }
    }
    if (nomeForm.contains(QLatin1String("Form_Pastas"))) {
        if (igual("Edit6")) segue(acha("edtValorCausaCorrigido"), true, true);
        if (igual("edtValorCausaCorrigido")) segue(acha("Edit6"), true, true);
        if (igual("DBEdit13")) segue(acha("Dtp_Data_Mov"), true, true);
        if (igual("Label104")) {
            if (auto* l = qobject_cast<QLabel*>(acha("Label443"))) {
                segue(l, true, true);
                if (auto* origem = qobject_cast<QLabel*>(regrado)) l->setText(origem->text());
            }
        }
    }
    if (nomeForm.contains(QLatin1String("Form_ficha"))) {
        if (igual("DBLookupComboBox2")) segue(acha("SB_LocalizarTipoServico"), true, true);
    }
}

} // namespace lavrix::ui_common
