/*
 * Filters keys, applies masks and handles the exit of line edits according to their tag, and keeps
 * dragged splitter panes usable. ConfiguraComponentes gives each owner one Decoracao, the event
 * filter of its tagged edits. On FocusOut that filter checks a typed bound date, resends the event
 * to the edit so that the record is written, and then calls trataSaida. Screen handlers are kept
 * as named children of the edit and looked up when needed, so they can be connected before or
 * after the decoration. Edits without a decorating tag leave through GanchoFoco, which also serves
 * the entry handlers.
 */
#include "ui_common/decoracao.h"

#include "core/routines/datas.h"
#include "core/routines/numeros.h"
#include "core/routines/texto.h"
#include "platform/dataset/fieldlink.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QSplitter>

#include <typeindex>
#include <typeinfo>

namespace lavrix::ui_common {

namespace {

const char* const kDecorado = "_lavrixDecorado";
const QString kDataInvalida = QStringLiteral("Data Inválida !");

int tagPropriedade(const QObject* o) { return o->property("tag").toInt(); }

// The kind a date text is completed as: date and time for date-time edits
// and texts (completing them as a date would cut the typed time off).
int tipoData(const QObject* componente, const QString& texto)
{
    if (tagPropriedade(componente) == TagDataHora) return core::DataHora;
    // The part before ";" is the mask itself: "00/00/0000 00:00;_" holds a ":", so the text is
    // completed as date and time even if no time was typed.
    if (const auto* e = qobject_cast<const QLineEdit*>(componente); e && e->inputMask().section(u';', 0, 0).contains(u':'))
        return core::DataHora;
    return texto.contains(u':') ? core::DataHora : core::DataSimples;
}

bool dataAceita(const QString& texto) { return core::DataValida(texto, true, true); }

// A screen's handler connected to one edit, kept as the edit's child.
class TratadorEdit : public QObject {
public:
    // The owner's dynamic type is recorded here and compared by donoInteiro. Connect handlers from
    // the constructor of the owner's final class or later: during a base constructor typeid gives
    // the base, so the types differ once the object is complete and the handler stays silent. With
    // a null owner it does not run either.
    TratadorEdit(QLineEdit* edit, const char* nome, QObject* dono, std::function<void()> f, int modo)
        : QObject(edit), tratador(std::move(f)), modo(modo), m_dono(dono), m_tipo(dono ? typeid(*dono) : typeid(void))
    {
        setObjectName(QString::fromLatin1(nome));
    }
    // The owner is gone, or is being destroyed: its own destructor has run
    // and its dynamic type is a base's.
    bool donoInteiro() const { return m_dono && std::type_index(typeid(*m_dono)) == m_tipo; }
    std::function<void()> tratador;
    int modo;

private:
    QPointer<QObject> m_dono;
    std::type_index m_tipo;
};

const char* const kSaida = "_lavrixSaida";
const char* const kDataCampo = "_lavrixDataCampo";
const char* const kEntrada = "_lavrixEntrada";

TratadorEdit* tratadorDe(const QObject* edit, const char* nome)
{
    return edit ? edit->findChild<TratadorEdit*>(QString::fromLatin1(nome), Qt::FindDirectChildrenOnly) : nullptr;
}

void defineTratador(QLineEdit* edit, const char* nome, QObject* dono, std::function<void()> f, int modo)
{
    if (!edit) return;
    delete tratadorDe(edit, nome);
    new TratadorEdit(edit, nome, dono, std::move(f), modo);
}

// Runs a screen's exit handler: its failure is shown, its refusal passes on.
void executaTratador(const TratadorEdit* t)
{
    if (!t || !t->tratador || !t->donoInteiro()) return;
    try {
        t->tratador();
    } catch (const ui::Abort&) {
        // Rethrown so that the caller skips what was to follow, such as the formatting in
        // trataSaida; an ordinary error is shown below and the caller goes on.
        throw;
    } catch (const std::exception& e) {
        ui::error(QStringLiteral("Erro ao executar evento no objeto : ") + ui::exceptionText(e));
    }
}

// Stores a typed date in a bound date field (the field's text hook).
void gravaDataNoCampo(db::Field& campo, const QString& texto)
{
    // A text with no digit, such as the bare mask "__/__/____", clears the field.
    if (!core::TemDigito(texto)) {
        campo.setValue(QVariant());
        return;
    }
    const QVariant atual = campo.value();
    // A time already stored keeps the date-time reading: with 14:30 in the field, a typed
    // "11/05/2024" is completed as date and time. Midnight counts as no time.
    const bool temHora = atual.metaType().id() == QMetaType::QDateTime && atual.toDateTime().time() != QTime(0, 0);
    const QString completo = core::CompletaDataHora(texto, temHora || texto.contains(u':') ? core::DataHora : core::DataSimples);
    const auto momento = core::TextoParaDataHora(completo);
    if (!momento || !dataAceita(completo)) throw db::DataSetError(kDataInvalida);
    if (campo.type() == db::ColumnType::Date) campo.setValue(momento->date());
    else campo.setValue(*momento);
}

// Gives a bound date edit's field the text hook; again after each opening
// of the record set, whose fields may only exist from then on.
void instalaGanchoData(QLineEdit* edit, db::FieldLink* link)
{
    // The hook sits on the field and may outlive the edit; with alvo null, tratadorDe finds no
    // handler and the date is still stored.
    QPointer<QLineEdit> alvo(edit);
    auto instala = [alvo, link] {
        db::Field* f = link->field();
        if (!f || (f->type() != db::ColumnType::Date && f->type() != db::ColumnType::DateTime)) return;
        f->onSetText = [alvo](db::Field& campo, const QString& texto) {
            const TratadorEdit* t = tratadorDe(alvo, kDataCampo);
            // A modo of 1, set by conectaDataCampo, runs the handler after the field is written.
            // With 0 a refusal throws before gravaDataNoCampo is reached, so nothing is stored.
            const bool depois = t && t->modo != 0;
            auto tela = [&] {
                try {
                    executaTratador(t);
                } catch (const ui::Abort&) {
                    throw db::DataSetError(QString()); // the screen refused quietly
                }
            };
            if (!depois) tela();
            gravaDataNoCampo(campo, texto);
            if (depois) tela();
        };
    };
    instala();
    if (db::RecordSet* rs = link->recordSet()) QObject::connect(rs, &db::RecordSet::rowsReset, link, instala);
}

bool teclaPermitida(int tag, QChar c, bool comHora)
{
    if (c.unicode() < 0x20 || c.unicode() == 0x7f) return true; // backspace, Enter, shortcuts
    // Tested by range because QChar::isDigit would also accept the digits of other scripts.
    const bool digito = c >= u'0' && c <= u'9';
    switch (tag) {
    case TagMoeda: return digito || c == u',';
    case TagData:
    case TagDataHora: return digito || c == u'/' || (comHora && (c == u':' || c == u' '));
    case TagInteiro: return digito;
    case TagLetras: return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
    default: return true;
    }
}

// The splitter rule: a pane dragged to 40 pixels or less keeps a usable size.
void ajustaSplitter(QSplitter* s, int indice)
{
    QList<int> tamanhos = s->sizes();
    // splitterMoved reports the pane after the handle; the rule looks at the one before it.
    const int i = indice - 1;
    if (i < 0 || indice >= tamanhos.size() || tamanhos[i] > 40) return;
    const QVariant minimo = s->property("MinSize");
    const int novo = s->objectName().isEmpty() ? 35 : (minimo.isValid() ? minimo.toInt() : 30) + 1;
    // The neighbour gives up what the pane gains, and must be changed while tamanhos[i] still has
    // the old size. A named splitter without MinSize at 12 and 288 gets 31 and 288 - 19 = 269,
    // still 300 together. A collapsed pane counts as 0 and is opened again.
    tamanhos[indice] -= novo - tamanhos[i];
    tamanhos[i] = novo;
    s->setSizes(tamanhos);
}

// Key filters and exit handling of one owner's decorated edits.
class Decoracao : public QObject {
public:
    explicit Decoracao(QObject* owner) : QObject(owner), m_owner(owner) { setObjectName(QStringLiteral("decoracao")); }

    void decora(QLineEdit* e, int tag)
    {
        db::FieldLink* link = db::FieldLink::of(e);
        const bool mascarado = !e->inputMask().isEmpty();
        bool filtraTeclas = true;
        switch (tag) {
        case TagData:
        case TagDataHora:
            // A mask already limits the keys, so the key filter serves plain date edits. A bound
            // edit gets a mask even if it had none.
            if (mascarado || link) {
                // An edit already masked with a time keeps it, though its tag says date: the
                // shorter mask would cut the time off.
                const bool jaDataHora = e->inputMask().section(u';', 0, 0).contains(u':');
                AplicaMascara(e, tag == TagDataHora || jaDataHora ? MascaraDataHora : MascaraData, false);
                filtraTeclas = false;
            }
            if (link) instalaGanchoData(e, link);
            break;
        case TagInteiro:
            if (link) return; // plain edits only
            break;
        case TagMoeda:
        case TagLetras: break;
        default: return;
        }
        e->setProperty(kDecorado, true);
        e->setProperty("_lavrixFiltraTeclas", filtraTeclas);
        e->installEventFilter(this);
    }

    void decora(QSplitter* s)
    {
        s->setProperty(kDecorado, true);
        ui::conecta(s, &QSplitter::splitterMoved, this, [s](int, int indice) { ajustaSplitter(s, indice); });
    }

protected:
    bool eventFilter(QObject* o, QEvent* ev) override
    {
        auto* e = qobject_cast<QLineEdit*>(o);
        if (!e) return false;
        // An empty masked date typed from wherever the cursor was put fills
        // from its start.
        if (ev->type() == QEvent::KeyPress && !e->inputMask().isEmpty() && !e->isReadOnly()) {
            const int tag = tagPropriedade(e);
            const QString t = static_cast<QKeyEvent*>(ev)->text();
            if ((tag == TagData || tag == TagDataHora) && !t.isEmpty() && t.at(0).isDigit()
                && !core::TemDigito(e->displayText()))
                e->setCursorPosition(0);
        }
        if (ev->type() == QEvent::KeyPress && e->property("_lavrixFiltraTeclas").toBool()) {
            const QString t = static_cast<QKeyEvent*>(ev)->text();
            const int tag = tagPropriedade(e);
            return !t.isEmpty() && !teclaPermitida(tag, t.at(0), tag == TagDataHora);
        }
        // m_saindo is set while sai resends this event, and lets it through to the edit.
        if (ev->type() == QEvent::FocusOut && !m_saindo) {
            const Qt::FocusReason r = static_cast<QFocusEvent*>(ev)->reason();
            // Not an exit: the window lost the focus, a menu popped up, or
            // the edit is going away with its window.
            if (r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason || !e->isVisible()) return false;
            return sai(e, ev);
        }
        return false;
    }

private:
    // Leaving a decorated edit: the edit's own handling first (a bound edit
    // writes its field), then the exit handling of its tag.
    bool sai(QLineEdit* e, QEvent* ev)
    {
        QPointer<QLineEdit> edit(e);
        const int tag = tagPropriedade(e);
        const bool data = tag == TagData || tag == TagDataHora;
        db::FieldLink* link = db::FieldLink::of(e);
        // This check must come before the event is resent, since that is when a bound edit writes
        // its field. An unmodified date is not checked here, so an old stored value does not hold
        // the focus.
        if (data && link && e->isModified()) {
            // A bad date does not reach the record: the edit keeps the focus.
            const QString texto = textoComponente(e);
            if (!dataAceita(core::CompletaDataHora(texto, tipoData(e, texto)))) {
                ui::error(kDataInvalida);
                if (edit) edit->setFocus(Qt::OtherFocusReason);
                return true;
            }
        }
        m_saindo = true;
        QCoreApplication::sendEvent(e, ev);
        m_saindo = false;
        if (!edit) return true;
        ui::executa(m_owner, [edit, tag] { trataSaida(edit, tag); });
        return true;
    }

    static void trataSaida(const QPointer<QLineEdit>& edit, int tag)
    {
        const TratadorEdit* t = tratadorDe(edit, kSaida);
        const auto modo = t ? FormatoNaSaida(t->modo) : FormatoNaSaida::DepoisDoTratador;
        auto tela = [&] {
            if (edit) executaTratador(tratadorDe(edit, kSaida));
        };
        std::function<void()> formata;
        switch (tag) {
        case TagMoeda:
            formata = [&] {
                if (edit) FormataMoedaComponente(edit);
            };
            break;
        case TagData:
        case TagDataHora:
            formata = [&] {
                if (edit) ValidaDataComponente(edit);
            };
            break;
        case TagInteiro:
            formata = [&] {
                if (edit) ZeroSeVazioComponente(edit);
            };
            break;
        default: return;
        }
        // With DepoisDoTratador a refusal thrown by tela skips the formatting, and a text the
        // handler changes is formatted afterwards. With AntesDoTratador the handler of a money
        // edit reads the amount already written with two decimals.
        switch (modo) {
        case FormatoNaSaida::Nenhum: tela(); break;
        case FormatoNaSaida::AntesDoTratador:
            formata();
            tela();
            break;
        case FormatoNaSaida::DepoisDoTratador:
            tela();
            formata();
            break;
        }
    }

    QObject* m_owner;
    bool m_saindo = false;
};

} // namespace

void ConfiguraComponentes(QObject* owner)
{
    if (!owner) return;
    auto* decoracao = owner->findChild<Decoracao*>(QStringLiteral("decoracao"), Qt::FindDirectChildrenOnly);
    if (!decoracao) decoracao = new Decoracao(owner);
    // The search goes through all levels. The mark is on the control, so one already decorated by
    // a panel's own call is skipped, while controls added since the last call are picked up.
    for (QObject* o : owner->findChildren<QObject*>()) {
        const int tag = tagPropriedade(o);
        if (!tag || o->property(kDecorado).toBool()) continue;
        if (auto* e = qobject_cast<QLineEdit*>(o)) decoracao->decora(e, tag);
        else if (auto* s = qobject_cast<QSplitter*>(o); s && tag == TagSplitter) decoracao->decora(s);
    }
}

QString mascaraDoTipo(int tipo, bool obrigatorio)
{
    // Indexed by TipoMascara: a new kind needs its mask at the same position and the upper limit
    // below moved.
    static const char* const mascaras[] = {"99/99/9999", "99:99",      "99:99:99",       "99/99/9999 99:99",
                                           "99/99/9999 99:99:99",       "99.999-999", "999.999.999-99",
                                           "99.999.999/9999-99"};
    if (tipo < 0 || tipo > MascaraCnpj) return {};
    QString m = QString::fromLatin1(mascaras[tipo]);
    if (obrigatorio) m.replace(u'9', u'0');
    return m;
}

QString mascaraQt(const QString& mascara)
{
    static const QString especiais = QStringLiteral("AaNnXxDd#HhBb><[]{}\\");
    QString qt;
    // Both digits are swapped in one pass; two successive replacements would merge them.
    // "99/99/9999" gives "00/00/0000;_", and "00.000-000" gives "99.999-999;_". A "!" is dropped,
    // and characters with a meaning in Qt masks are escaped to stand for themselves.
    for (const QChar c : mascara.section(u';', 0, 0)) {
        if (c == u'0') qt += u'9';
        else if (c == u'9') qt += u'0';
        else if (c == u'!') continue;
        else if (especiais.contains(c)) qt += QLatin1Char('\\') + QString(c);
        else qt += c;
    }
    return qt + QStringLiteral(";_");
}

void AplicaMascara(QWidget* componente, int tipo, bool obrigatorio)
{
    auto* e = qobject_cast<QLineEdit*>(componente);
    const QString mascara = mascaraDoTipo(tipo, obrigatorio);
    if (!e || mascara.isEmpty()) return;
    // sai checks a bound date only when the edit is modified, so a new mask must not alter that
    // flag.
    const bool modificado = e->isModified();
    e->setInputMask(mascaraQt(mascara));
    e->setModified(modificado);
}

QString textoComponente(const QObject* componente)
{
    if (!componente) return {};
    // text() drops the blanks of a masked edit: "10/05/____" would read "10/05/". Other objects
    // are read through their "text" property, and one without it gives an empty text.
    if (const auto* e = qobject_cast<const QLineEdit*>(componente))
        return e->inputMask().isEmpty() ? e->text() : e->displayText();
    return componente->property("text").toString();
}

void defineTextoComponente(QObject* componente, const QString& texto)
{
    if (!componente) return;
    if (auto* e = qobject_cast<QLineEdit*>(componente)) {
        if (textoComponente(e) == texto) return;
        // Still "typed" for a bound edit, which writes its field on leaving.
        const bool modificado = e->isModified();
        e->setText(texto);
        e->setModified(modificado);
        return;
    }
    componente->setProperty("text", texto);
}

QString PreencheDataCampo(QObject* componente, int tipo)
{
    const QString completo = core::CompletaDataHora(textoComponente(componente), tipo);
    defineTextoComponente(componente, completo);
    return completo;
}

bool ValidaDataComponente(QWidget* componente)
{
    if (!componente) return true;
    // The kind is chosen from the text before completion: "10/05/2024 8:" has a ":" and is
    // completed as date and time.
    const QString completo = PreencheDataCampo(componente, tipoData(componente, textoComponente(componente)));
    if (dataAceita(completo)) return true;
    // The focus moves before the message opens, so the component is not touched after the user
    // closes it.
    componente->setFocus(Qt::OtherFocusReason);
    ui::error(kDataInvalida);
    return false;
}

void FormataMoedaComponente(QObject* componente)
{
    const Currency valor = core::TextoParaNumero(textoComponente(componente));
    defineTextoComponente(componente, core::FormataDecimais(2, false, valor.toDouble()));
}

void ZeroSeVazioComponente(QObject* componente)
{
    if (textoComponente(componente).trimmed().isEmpty()) defineTextoComponente(componente, QStringLiteral("0"));
}

namespace {

bool tagDecorada(int tag)
{
    // These tags exit through Decoracao. An edit tag newly handled there must be added here too,
    // or GanchoFoco would run the exit handler as well.
    return tag == TagMoeda || tag == TagData || tag == TagInteiro || tag == TagLetras || tag == TagDataHora;
}

// The focus moving into an edit (FocusIn, the entry handler) or out of it
// (FocusOut, the exit handler of an edit without a decorating tag, a code
// field: decorated ones exit through their owner's decoration). The edit's
// own handling comes first, then the screen's handler; the window losing or
// regaining the focus, or a popup, is neither.
class GanchoFoco : public QObject {
public:
    GanchoFoco(QLineEdit* edit, QEvent::Type tipo, const char* tratador)
        : QObject(edit), m_tipo(tipo), m_tratador(tratador)
    {
        setObjectName(QString::fromLatin1(tratador) + QStringLiteral("Gancho"));
    }
    static void instala(QLineEdit* edit, QEvent::Type tipo, const char* tratador)
    {
        const QString nome = QString::fromLatin1(tratador) + QStringLiteral("Gancho");
        // One hook per edit and kind: a second would run the handler twice. Connecting again needs
        // no new hook, since the handler is looked up by name at each event.
        if (edit && !edit->findChild<GanchoFoco*>(nome, Qt::FindDirectChildrenOnly))
            edit->installEventFilter(new GanchoFoco(edit, tipo, tratador));
    }

protected:
    bool eventFilter(QObject* o, QEvent* ev) override
    {
        auto* e = qobject_cast<QLineEdit*>(o);
        // m_dentro marks the event this hook itself resends, which must reach the edit.
        if (!e || ev->type() != m_tipo || m_dentro) return false;
        const bool saida = m_tipo == QEvent::FocusOut;
        if (saida && (tagDecorada(tagPropriedade(e)) || !e->isVisible())) return false;
        const Qt::FocusReason r = static_cast<QFocusEvent*>(ev)->reason();
        if (r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason) return false;
        QPointer<QLineEdit> edit(e);
        m_dentro = true;
        QCoreApplication::sendEvent(e, ev);
        m_dentro = false;
        const char* nome = m_tratador;
        if (edit) ui::executa(edit->window(), [edit, nome] {
            if (edit) executaTratador(tratadorDe(edit, nome));
        });
        return true;
    }

private:
    QEvent::Type m_tipo;
    const char* m_tratador;
    bool m_dentro = false;
};

} // namespace

void conectaEntrada(QLineEdit* edit, QObject* dono, std::function<void()> tratador)
{
    defineTratador(edit, kEntrada, dono, std::move(tratador), 0);
    GanchoFoco::instala(edit, QEvent::FocusIn, kEntrada);
}

void conectaSaida(QLineEdit* edit, QObject* dono, std::function<void()> tratador, FormatoNaSaida formato)
{
    defineTratador(edit, kSaida, dono, std::move(tratador), int(formato));
    // The hook is installed whatever the tag, since the tag is read when the focus leaves; on an
    // edit with a decorating tag it stands aside for Decoracao.
    GanchoFoco::instala(edit, QEvent::FocusOut, kSaida);
}

void conectaDataCampo(QLineEdit* edit, QObject* dono, std::function<void()> tratador, bool depoisDeGravar)
{
    // No focus hook is needed: the handler is called by the field hook of instalaGanchoData, so it
    // runs only for a bound date edit that ConfiguraComponentes decorates, before or after this
    // call.
    defineTratador(edit, kDataCampo, dono, std::move(tratador), depoisDeGravar ? 1 : 0);
}

} // namespace lavrix::ui_common
