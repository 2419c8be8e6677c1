/*
 * Holds a query's rows in memory with one current row, lets typed fields read and change it, and
 * writes the changes back through SQL. Opening turns columns into fields and records into lists of
 * values that a field finds by its data index. Edits and inserts go to m_buffer, with m_assigned
 * marking what was set, until post() writes them and copies the buffer into the row, or cancel()
 * drops them. Moving to another row posts a pending edit first. Without a database the same cycle
 * runs on memory alone. Signals and optional handlers fire along the way, so the order of the
 * steps matters to whoever listens.
 */
#include "platform/dataset/recordset.h"

#include "platform/report/format.h"

#include <QLocale>
#include <QRegularExpression>
#include <QSqlField>
#include <QSqlRecord>

namespace lavrix::db {

// The message is stored as UTF-8, so what() has to be decoded as UTF-8 to get the accents back.
DataSetError::DataSetError(const QString& message, DataSetErrorReason reason)
    : std::runtime_error(message.toStdString()), m_reason(reason)
{
}

// Thrown by writeUpdate() when the generated UPDATE matches no row.
RecordNotFound::RecordNotFound()
    : DataSetError(QStringLiteral("O registro não foi encontrado. Ele pode ter sido apagado por outro usuário."),
                   DataSetErrorReason::RowMissing)
{
}

// Table and field names go into the SQL text itself, as they cannot be bound like values, so they
// are tested here first. "order_2" passes; "2nd", "a b" and an empty name do not.
bool isIdentifier(const QString& name)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return re.match(name).hasMatch();
}

// Compares values whose types may differ, such as a key read from the database and one given by a
// caller. The tests run from the most specific type to the general one, so their order decides
// which rule a mixed pair gets.
bool sameValue(const QVariant& a, const QVariant& b)
{
    const bool an = !a.isValid() || a.isNull();
    const bool bn = !b.isValid() || b.isNull();
    // Two nulls count as equal and a null differs from anything else, unlike in SQL. refresh()
    // needs this to find a row again whose key has a null part.
    if (an || bn) return an && bn;
    const QMetaType money = QMetaType::fromType<Currency>();
    // If one side is money the other is brought to Currency too, before the text and double rules
    // below can take the pair.
    if (a.metaType() == money || b.metaType() == money)
        return Currency::fromVariant(a) == Currency::fromVariant(b);
    const int ta = a.metaType().id();
    const int tb = b.metaType().id();
    // One text side makes it a comparison of texts: 7 equals "7" but not "07".
    if (ta == QMetaType::QString || tb == QMetaType::QString) return a.toString() == b.toString();
    // A date equals a date-time of the same day only when that one is at midnight.
    if (ta == QMetaType::QDateTime && tb == QMetaType::QDate) return a.toDateTime() == QDateTime(b.toDate(), QTime(0, 0));
    if (ta == QMetaType::QDate && tb == QMetaType::QDateTime) return b.toDateTime() == QDateTime(a.toDate(), QTime(0, 0));
    // Against a time, a date-time counts with its time part alone; its day is ignored.
    if (ta == QMetaType::QTime || tb == QMetaType::QTime) {
        const QTime x = ta == QMetaType::QDateTime ? a.toDateTime().time() : a.toTime();
        const QTime y = tb == QMetaType::QDateTime ? b.toDateTime().time() : b.toTime();
        return x == y;
    }
    if (ta == QMetaType::Double || tb == QMetaType::Double) return a.toDouble() == b.toDouble();
    return a == b;
}

// ---------------------------------------------------------------- RecordView

QVariant RecordView::value(const QString& field) const { return m_rs.valueAt(m_row, field); }

// --------------------------------------------------------------------- Field

int Field::index() const
{
    // Found by address, so the answer follows the present order of the fields, which
    // loadFromQuery() may change. Don't keep it across an open or refresh.
    for (int i = 0; i < m_rs->fieldCount(); ++i)
        if (&m_rs->field(i) == this) return i;
    return -1;
}

// While the record is being edited this gives the buffered value, through storedValue();
// oldValue() gives the one from before the edit.
QVariant Field::value() const
{
    if (!m_rs->isActive() || m_rs->m_cur < 0) return {};
    return m_rs->fieldValueAt(m_rs->m_cur, *this);
}

// post() copies the buffer into the row after a successful write, so until then the row still
// holds the values from before the edit. Calculated and lookup fields keep no old value and give
// the present one.
QVariant Field::oldValue() const
{
    if (!isData()) return value();
    // A record being inserted has no earlier values, so the result is null.
    if (!m_rs->isActive() || m_rs->m_cur < 0 || m_rs->m_state == DataSetState::Insert || m_dataIndex < 0) return {};
    // The row may still lack its deferred columns; without this the old value of such a field
    // would come out as null.
    if (m_deferred) m_rs->completeRow(m_rs->m_cur);
    return m_rs->m_rows[std::size_t(m_rs->m_cur)].values.value(m_dataIndex);
}

bool Field::isNull() const
{
    const QVariant v = value();
    return !v.isValid() || v.isNull();
}

// Tells whether the field was assigned since the edit began, not whether its value differs:
// setting the same value again counts too.
bool Field::isModified() const
{
    return isData() && m_rs->isEditing() && m_dataIndex >= 0 && m_rs->m_assigned.value(m_dataIndex);
}

// Goes through the record set, which checks its state, converts the value and sends the signals.
void Field::setValue(const QVariant& v) { m_rs->assign(*this, v); }

// Plain text without the field's display format. A date-time is the exception: it passes through
// formatValue(), so an onGetText handler applies to it and a midnight time is left out.
QString Field::asString() const
{
    const QVariant v = value();
    if (v.isNull() || !v.isValid()) return {};
    if (v.metaType() == QMetaType::fromType<Currency>()) return v.value<Currency>().toString(Currency::Decimals);
    switch (v.metaType().id()) {
    case QMetaType::QDate: return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QDateTime: return formatValue(v);
    case QMetaType::QTime: return v.toTime().toString(QStringLiteral("HH:mm:ss"));
    default: return v.toString();
    }
}

// Money is a scaled integer, and the division cuts the fraction towards zero: 2.75 gives 2 and
// -2.75 gives -2. Null gives 0.
qlonglong Field::asLongLong() const
{
    const QVariant v = value();
    if (v.metaType() == QMetaType::fromType<Currency>()) return v.value<Currency>().raw() / Currency::Scale;
    return v.toLongLong();
}

double Field::asDouble() const
{
    const QVariant v = value();
    if (v.metaType() == QMetaType::fromType<Currency>()) return v.value<Currency>().toDouble();
    return v.toDouble();
}

// Null gives a default Currency, so use isNull() where the difference between null and an amount
// matters.
Currency Field::asMoney() const
{
    const QVariant v = value();
    if (v.isNull() || !v.isValid()) return {};
    return Currency::fromVariant(v);
}

QDate Field::asDate() const
{
    const QVariant v = value();
    if (v.metaType().id() == QMetaType::QDateTime) return v.toDateTime().date();
    return v.toDate();
}

// A plain date becomes midnight of that day, the same rule convert() and sameValue() follow.
QDateTime Field::asDateTime() const
{
    const QVariant v = value();
    if (v.metaType().id() == QMetaType::QDate) return QDateTime(v.toDate(), QTime(0, 0));
    return v.toDateTime();
}

// Null counts as false. The value passes through convert() first, so in a Boolean field the text
// "S" is true and a word it does not know throws.
bool Field::asBool() const
{
    const QVariant v = value();
    if (v.isNull() || !v.isValid()) return false;
    return convert(v).toBool();
}

void Field::setAsString(const QString& text)
{
    // The handler replaces the whole conversion; it has to call setValue() itself if the field is
    // to change.
    if (onSetText) return onSetText(*this, text);
    // Typed amounts are Brazilian first ("1.234,56"); convert() reads the
    // database's plain decimal text first.
    const QString t = text.trimmed();
    // "1.234,56" is read here as 1234.56 and handed on as Currency, so convert() has no text left
    // to interpret.
    if (!t.isEmpty() && m_type == ColumnType::Numeric) {
        if (auto c = Currency::parseBr(t)) return setValue(QVariant::fromValue(*c));
    } else if (!t.isEmpty() && m_type == ColumnType::Real) {
        bool ok = false;
        // In the Brazilian locale the point groups thousands, so a typed "1.234" means 1234.
        const double d = QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(t, &ok);
        if (ok) return setValue(d);
    }
    // Text that neither reading took goes on to convert(), which tries its own forms and throws if
    // they fail too. It is passed untrimmed, so a text field keeps its outer spaces.
    setValue(text);
}

namespace {

QString invalid(const QString& text, const char* what)
{
    // Both parts go in with one arg() call, so a "%2" typed by the user stays in the message as it
    // is.
    return QStringLiteral("'%1' não é %2 válido").arg(text, QString::fromUtf8(what));
}

// Tries day first, then ISO, each on the first ten characters so that a time may follow. The last
// form takes one-digit days and months, but the whole text must then be the date. Returns an
// invalid date when none fits.
QDate parseDate(const QString& s)
{
    const QString t = s.trimmed();
    QDate d = QDate::fromString(t.left(10), QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid()) d = QDate::fromString(t.left(10), Qt::ISODate);
    if (!d.isValid()) d = QDate::fromString(t, QStringLiteral("d/M/yyyy"));
    return d;
}

// The first format that fits the whole text wins: "14:30" fails the two with seconds and gives
// 14:30:00 by the third. With no fit the result is an invalid QTime.
QTime parseTime(const QString& s)
{
    const QString t = s.trimmed();
    for (const char* f : {"HH:mm:ss.zzz", "HH:mm:ss", "HH:mm", "H:mm"}) {
        const QTime x = QTime::fromString(t, QString::fromLatin1(f));
        if (x.isValid()) return x;
    }
    return {};
}

QDateTime parseDateTimeText(const QString& s)
{
    const QString t = s.trimmed();
    const QDate d = parseDate(t);
    if (!d.isValid()) return {};
    // The date is taken to fill ten characters and the time to follow it. A shorter text such as
    // "5/3/2024" leaves nothing here and becomes midnight.
    const QString rest = t.mid(10).trimmed();
    if (rest.isEmpty()) return QDateTime(d, QTime(0, 0));
    QString timePart = rest;
    if (timePart.startsWith(QLatin1Char('T'))) timePart.remove(0, 1);
    // Twelve characters hold HH:mm:ss.zzz, so a fraction like ".123456" is cut to ".123". A rest
    // that is no time makes the whole value invalid rather than midnight.
    const QTime tm = parseTime(timePart.left(12));
    return tm.isValid() ? QDateTime(d, tm) : QDateTime();
}

} // namespace

// Brings a value to the field's type before it enters the buffer, a search or a loaded row. Null
// gives an invalid QVariant, and a value that cannot be read throws a DataSetError. Callers
// convert before they change anything, so a failure leaves the old value in place.
QVariant Field::convert(const QVariant& v) const
{
    if (!v.isValid() || v.isNull()) return {};
    const bool isText = v.metaType().id() == QMetaType::QString;
    const QString text = isText ? v.toString() : QString();
    // Blank text means null for the other types; a text field keeps it as a value.
    if (isText && m_type != ColumnType::Text && m_type != ColumnType::Unknown && text.trimmed().isEmpty()) return {};
    const QMetaType money = QMetaType::fromType<Currency>();
    switch (m_type) {
    case ColumnType::Text: {
        QString s = v.metaType() == money ? v.value<Currency>().toString(Currency::Decimals) : v.toString();
        // Text that is too long is cut without an error. Size 0 means no limit.
        if (m_size > 0 && s.size() > m_size) s.truncate(m_size);
        return s;
    }
    case ColumnType::Integer: {
        if (v.metaType() == money) return qlonglong(v.value<Currency>().raw() / Currency::Scale);
        if (v.metaType().id() == QMetaType::Bool) return qlonglong(v.toBool() ? 1 : 0);
        bool ok = false;
        const qlonglong n = isText ? text.trimmed().toLongLong(&ok) : v.toLongLong(&ok);
        if (!ok) {
            // Second chance for whole numbers written with decimals: "12.0" fails as an integer,
            // reads as 12.0 and gives 12, while "12.5" differs from its integer part and throws.
            const double d = v.toDouble(&ok);
            if (ok && d == double(qlonglong(d))) return qlonglong(d);
            throw DataSetError(invalid(v.toString(), "um valor inteiro"), DataSetErrorReason::InvalidInteger);
        }
        return n;
    }
    case ColumnType::Numeric: {
        if (v.metaType() == money) return v;
        if (isText) {
            // Plain decimal text comes first here, Brazilian second, the reverse of setAsString(),
            // because values from code and from the database arrive here as well.
            auto c = Currency::parse(text.trimmed());
            if (!c) c = Currency::parseBr(text.trimmed());
            if (!c) throw DataSetError(invalid(text, "um valor numérico"), DataSetErrorReason::InvalidMoney);
            return QVariant::fromValue(*c);
        }
        return QVariant::fromValue(Currency::fromVariant(v));
    }
    case ColumnType::Real: {
        if (v.metaType() == money) return v.value<Currency>().toDouble();
        bool ok = false;
        double d = 0;
        if (isText) {
            // The Brazilian reading comes first ("1,5" is one and a half); the plain one is tried
            // when it fails.
            d = QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(text.trimmed(), &ok);
            if (!ok) d = text.trimmed().toDouble(&ok);
        } else {
            d = v.toDouble(&ok);
        }
        if (!ok)
            throw DataSetError(invalid(v.toString(), "um valor de ponto flutuante"), DataSetErrorReason::InvalidNumber);
        return d;
    }
    case ColumnType::Date: {
        if (v.metaType().id() == QMetaType::QDate) return v;
        // The time part is dropped.
        if (v.metaType().id() == QMetaType::QDateTime) return v.toDateTime().date();
        const QDate d = parseDate(v.toString());
        if (!d.isValid())
            throw DataSetError(QStringLiteral("'%1' não é uma data válida").arg(v.toString()),
                               DataSetErrorReason::InvalidDate);
        return d;
    }
    case ColumnType::DateTime: {
        if (v.metaType().id() == QMetaType::QDateTime) return v;
        if (v.metaType().id() == QMetaType::QDate) return QDateTime(v.toDate(), QTime(0, 0));
        const QDateTime d = parseDateTimeText(v.toString());
        if (!d.isValid())
            throw DataSetError(QStringLiteral("'%1' não é uma data e hora válida").arg(v.toString()),
                               DataSetErrorReason::InvalidDate);
        return d;
    }
    case ColumnType::Time: {
        if (v.metaType().id() == QMetaType::QTime) return v;
        if (v.metaType().id() == QMetaType::QDateTime) return v.toDateTime().time();
        QString s = v.toString();
        // The first eleven characters are the date and its separator: "yyyy-MM-dd 14:30:00" leaves
        // "14:30:00".
        if (s.size() > 12) s = s.mid(11); // a timestamp text
        const QTime t = parseTime(s);
        if (!t.isValid())
            throw DataSetError(QStringLiteral("'%1' não é uma hora válida").arg(v.toString()),
                               DataSetErrorReason::InvalidTime);
        return t;
    }
    case ColumnType::Boolean: {
        if (v.metaType().id() == QMetaType::Bool) return v;
        if (isText) {
            const QString s = text.trimmed().toLower();
            // Portuguese and English words are taken in upper or lower case. A word in neither
            // list throws instead of counting as false.
            static const QStringList yes{"1", "t", "true", "s", "sim", "v", "y", "yes", "verdadeiro"};
            static const QStringList no{"0", "f", "false", "n", "não", "nao", "no", "falso"};
            if (yes.contains(s)) return true;
            if (no.contains(s)) return false;
            throw DataSetError(invalid(text, "um valor lógico"), DataSetErrorReason::InvalidValue);
        }
        return v.toLongLong() != 0;
    }
    case ColumnType::Blob:
        return v.toByteArray();
    case ColumnType::Unknown:
        return v;
    }
    return v;
}

// Turns a value into text for display without a display format. An onGetText handler is asked
// first, for nulls too, so it can show something for an empty field.
QString Field::formatValue(const QVariant& v) const
{
    if (onGetText) return onGetText(*this, v);
    if (!v.isValid() || v.isNull()) return {};
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    if (v.metaType() == QMetaType::fromType<Currency>()) return v.value<Currency>().toBr(m_decimals);
    switch (v.metaType().id()) {
    case QMetaType::QDate: return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        // Midnight is shown as the date alone, so a column of pure dates kept as date-times has no
        // "00:00:00" in it.
        if (dt.time() == QTime(0, 0)) return dt.date().toString(QStringLiteral("dd/MM/yyyy"));
        return dt.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    }
    case QMetaType::QTime: return v.toTime().toString(QStringLiteral("HH:mm:ss"));
    case QMetaType::Bool: return v.toBool() ? QStringLiteral("Sim") : QStringLiteral("Não");
    // A field of unknown type shows two decimals; otherwise the field's own setting applies.
    case QMetaType::Double: return br.toString(v.toDouble(), 'f', m_type == ColumnType::Unknown ? 2 : m_decimals);
    case QMetaType::QByteArray: return QStringLiteral("(Binário)");
    default: break;
    }
    // Reached when a Boolean field holds a value of another type, such as an integer 1, which
    // shows as "Sim".
    if (m_type == ColumnType::Boolean) return convert(v).toBool() ? QStringLiteral("Sim") : QStringLiteral("Não");
    return v.toString();
}

QString Field::displayText() const { return displayValue(value()); }

// An onGetText handler wins over the display format.
QString Field::displayValue(const QVariant& v) const
{
    if (onGetText || m_displayFormat.isEmpty()) return formatValue(v);
    return report::formatValue(v, m_displayFormat);
}

// ----------------------------------------------------------------- RecordSet

namespace {
// Marks a record set as reshaping its rows: views reacting to the row signals
// must not move it (a move would post the record being cancelled).
struct Changing {
    bool& flag;
    // The earlier value is restored, not false, so an inner scope that ends does not clear the
    // mark of an outer one. The destructor also runs when an exception leaves the scope.
    bool was;
    explicit Changing(bool& f) : flag(f), was(f) { flag = true; }
    ~Changing() { flag = was; }
};
} // namespace

RecordSet::RecordSet(QObject* parent) : QObject(parent) {}

RecordSet::RecordSet(const Database& db, const QString& sql, QObject* parent) : QObject(parent), m_db(db), m_sql(sql) {}

RecordSet::~RecordSet() = default;

// The name is kept in lower case without its colon, so ":Id" and "id" are one parameter. The value
// reaches the query at the next open() or refresh(), as loadFromQuery() binds it.
void RecordSet::setParam(const QString& name, const QVariant& value)
{
    QString key = name.toLower();
    if (key.startsWith(QLatin1Char(':'))) key.remove(0, 1);
    m_params.insert(key, value);
}

QVariant RecordSet::param(const QString& name) const
{
    QString key = name.toLower();
    if (key.startsWith(QLatin1Char(':'))) key.remove(0, 1);
    return m_params.value(key);
}

// All the names are tested before any is stored, so a call that throws leaves the former table and
// key in place.
void RecordSet::setUpdateTable(const QString& table, const QStringList& keyFields)
{
    if (!isIdentifier(table)) throw DataSetError(QStringLiteral("Nome de tabela inválido: %1").arg(table));
    for (const QString& k : keyFields)
        if (!isIdentifier(k)) throw DataSetError(QStringLiteral("Nome de campo inválido: %1").arg(k));
    m_updateTable = table;
    m_keyFields = keyFields;
}

// A record set in memory may be changed unless it is read-only. With a database, the update table
// or any one of the three statements is enough; a write that has neither its own statement nor the
// table throws when it is tried.
bool RecordSet::canModify() const
{
    if (m_readOnly) return false;
    if (!hasDatabase()) return true;
    return !m_updateTable.isEmpty() || !m_insertSql.isEmpty() || !m_updateSql.isEmpty() || !m_deleteSql.isEmpty();
}

Field& RecordSet::newField(const QString& name, ColumnType type, FieldKind kind)
{
    if (findField(name)) throw DataSetError(QStringLiteral("Campo duplicado: %1").arg(name));
    // Rows hold their values by position, so a data field cannot join a database set while it is
    // open. Calculated and lookup fields store nothing and may be added at that time.
    if (isActive() && kind == FieldKind::Data && hasDatabase())
        throw DataSetError(QStringLiteral("Não é possível incluir campos com o conjunto de dados aberto"));
    // Each field has its own allocation, so the references handed out stay valid when the list
    // grows or is reordered.
    m_fields.push_back(std::unique_ptr<Field>(new Field(this, name, type, kind)));
    reindex();
    return *m_fields.back();
}

// newField() refuses a data field on an open database set; the check here does the same for one in
// memory.
Field& RecordSet::addField(const QString& name, ColumnType type, int size)
{
    if (isActive() && !hasDatabase())
        throw DataSetError(QStringLiteral("Não é possível incluir campos com o conjunto de dados aberto"));
    Field& f = newField(name, type, FieldKind::Data);
    f.m_size = size;
    return f;
}

Field& RecordSet::addCalculatedField(const QString& name, ColumnType type, CalcFunction calc)
{
    Field& f = newField(name, type, FieldKind::Calculated);
    f.m_calc = std::move(calc);
    return f;
}

// The key field is looked up by name when a value is read, so it may be defined after this one.
Field& RecordSet::addLookupField(const QString& name, ColumnType type, const QString& keyField, LookupFunction lookup)
{
    Field& f = newField(name, type, FieldKind::Lookup);
    f.m_lookupKey = keyField;
    f.m_lookup = std::move(lookup);
    return f;
}

// Gives the data fields their positions in a row's values, m_buffer and m_assigned; the others get
// -1. A data, a calculated and a data field become 0, -1 and 1, with m_dataCount 2. It has to run
// after any change to m_fields.
void RecordSet::reindex()
{
    int di = 0;
    m_deferredData.clear();
    for (auto& f : m_fields) {
        f->m_dataIndex = f->isData() ? di++ : -1;
        if (f->isData()) m_deferredData << f->m_deferred;
    }
    m_dataCount = di;
}

// Case is ignored, and when a query repeats a column name the first field of that name is found.
Field* RecordSet::findField(const QString& name) const
{
    for (const auto& f : m_fields)
        if (f->m_name.compare(name, Qt::CaseInsensitive) == 0) return f.get();
    return nullptr;
}

Field& RecordSet::fieldByName(const QString& name) const
{
    Field* f = findField(name);
    if (!f) throw DataSetError(QStringLiteral("Campo '%1' não encontrado").arg(name), DataSetErrorReason::FieldNotFound);
    return *f;
}

QList<Field*> RecordSet::fields() const
{
    QList<Field*> out;
    for (const auto& f : m_fields) out << f.get();
    return out;
}

QStringList RecordSet::fieldNames() const
{
    QStringList out;
    for (const auto& f : m_fields) out << f->m_name;
    return out;
}

void RecordSet::setState(DataSetState s)
{
    if (m_state == s) return;
    // Stored before the signal, so receivers already read the new state. Setting the same state
    // again sends nothing.
    m_state = s;
    emit stateChanged(s);
}

void RecordSet::checkActive() const
{
    if (!isActive())
        throw DataSetError(QStringLiteral("Operação não permitida com o conjunto de dados fechado"),
                           DataSetErrorReason::Closed);
}

void RecordSet::checkEditing() const
{
    if (!isEditing())
        throw DataSetError(QStringLiteral("O conjunto de dados não está em modo de edição ou inserção"),
                           DataSetErrorReason::NotEditing);
}

namespace {

// A column's value as a field of that type keeps it.
QVariant readColumn(Query& q, int col, const Field& f)
{
    QVariant v;
    if (q.columnType(col) == ColumnType::Numeric || f.type() == ColumnType::Numeric) {
        // NULL is tested first and leaves an invalid QVariant, so it stays apart from an amount of
        // zero.
        if (!q.qt().isNull(col)) v = QVariant::fromValue(q.money(col));
    } else {
        v = q.value(col);
    }
    // A text into a text field that holds it whole is kept as it came (what
    // the conversion would give): a long list reads hundreds of thousands.
    if (f.type() == ColumnType::Text && v.metaType().id() == QMetaType::QString &&
        (f.size() <= 0 || static_cast<const QString*>(v.constData())->size() <= f.size()))
        return v;
    if (f.type() != ColumnType::Unknown && !v.isNull()) {
        try {
            v = f.convert(v);
        } catch (const DataSetError&) {
            // keep the raw value of a column that does not fit the declared type
        }
    }
    return v;
}

} // namespace

// The detail statement must name its parameters this way: a key field ID is bound as :key_id. The
// values come straight from the row, so the key columns have to be among those the list reads.
Params RecordSet::detailParams(const Row& row) const
{
    Params p;
    for (const Field* k : keyFieldList())
        p.insert(QStringLiteral("key_") + k->m_name.toLower(), row.values.value(k->m_dataIndex));
    return p;
}

void RecordSet::loadFromQuery()
{
    // The detail query's shape (its columns, read with keys that match
    // nothing), taken before the list's query runs: a connection reads one
    // result at a time.
    struct Coluna {
        QString nome;
        ColumnType tipo;
        int tamanho;
    };
    QList<Coluna> detalhe;
    if (!m_detailSql.isEmpty()) {
        // d ends with this block, before the list's query is executed.
        Query d(m_db, m_detailSql);
        Params none;
        for (const QString& k : m_keyFields) none.insert(QStringLiteral("key_") + k.toLower(), QVariant());
        d.bind(none);
        d.exec();
        const QSqlRecord drec = d.qt().record();
        for (int c = 0; c < d.columnCount(); ++c) detalhe.append({d.columnName(c), d.columnType(c), drec.field(c).length()});
    }
    Query q(m_db, m_sql);
    q.bind(m_params);
    q.exec();

    // Data fields in the query's column order, keeping the settings of fields
    // defined before; the detail query's other columns after them (deferred);
    // calculated and lookup fields last.
    std::vector<std::unique_ptr<Field>> ordered;
    // Both statements have run by now, so an SQL error up to here has left the fields and rows as
    // they were.
    std::vector<std::unique_ptr<Field>> old;
    old.swap(m_fields);
    // A column of the list's query is always a field (a repeated name too,
    // as before); a detail column only when the list has no field of its name.
    auto take = [&](const QString& name, ColumnType type, int length, bool deferred) {
        if (deferred)
            for (const auto& f : ordered)
                if (f->m_name.compare(name, Qt::CaseInsensitive) == 0) return;
        std::unique_ptr<Field> f;
        for (auto& o : old)
            if (o && o->isData() && o->m_name.compare(name, Qt::CaseInsensitive) == 0) {
                // Moving leaves a null in old, which the loops test for. A repeated column name
                // therefore does not find the same field twice and gets a new one.
                f = std::move(o);
                break;
            }
        if (!f) {
            f.reset(new Field(this, name, type, FieldKind::Data));
            // A length of zero or less, or from 100000 up, leaves the size unset, and convert()
            // then does not cut the text.
            if (f->m_type == ColumnType::Text && length > 0 && length < 100000) f->m_size = length;
        } else if (f->m_type == ColumnType::Unknown) {
            // A type declared beforehand is kept and the column is converted to it; an unknown one
            // takes the column's type.
            f->m_type = type;
        }
        f->m_present = true;
        f->m_deferred = deferred;
        ordered.push_back(std::move(f));
    };
    const QSqlRecord rec = q.qt().record();
    for (int c = 0; c < q.columnCount(); ++c) take(q.columnName(c), q.columnType(c), rec.field(c).length(), false);
    // The list's columns are the first fields, in query order, so column c, field c and data index
    // c are the same up to this count. The row loops here and in appendRows() rely on it.
    const int listed = int(ordered.size());
    m_listed = listed;
    for (const Coluna& c : std::as_const(detalhe)) take(c.nome, c.tipo, c.tamanho, true);
    // Data fields the queries no longer return stay in old and are destroyed with it, so don't
    // keep a pointer to one across open() or refresh().
    for (auto& o : old)
        if (o && !o->isData()) ordered.push_back(std::move(o));
    m_fields.swap(ordered);
    reindex();
    if (!m_detailSql.isEmpty()) {
        // keyFieldList() skips names it does not find, so a shorter list means a key column is
        // missing. A deferred key is refused as well, since detailParams() needs it before the row
        // is completed.
        if (keyFieldList().size() != m_keyFields.size() || m_keyFields.isEmpty())
            throw DataSetError(QStringLiteral("Chave da tabela %1 não definida").arg(m_updateTable));
        for (const Field* k : keyFieldList())
            if (k->m_deferred)
                throw DataSetError(QStringLiteral("Chave da tabela %1 não definida").arg(m_updateTable));
    }

    m_rows.clear();
    while (q.next()) {
        Row r;
        r.id = newId();
        r.complete = m_detailSql.isEmpty();
        // The deferred columns stay off the row until it is completed (a long
        // list would hold a null for each of them in every row).
        r.values.reserve(listed);
        for (int c = 0; c < listed; ++c) r.values << readColumn(q, c, *m_fields[std::size_t(c)]);
        m_rows.push_back(std::move(r));
    }
}

// Reads the deferred columns of a row the first time something needs them. It is const because
// plain reads such as storedValue() trigger it, hence the cast below.
void RecordSet::completeRow(int row) const
{
    if (row < 0 || row >= recordCount()) return;
    const Row& r = m_rows[std::size_t(row)];
    if (r.complete) return;
    Query d(m_db, m_detailSql);
    d.bind(detailParams(r));
    d.exec();
    // The row as it stands now, all its columns (a row deleted meanwhile
    // keeps what the list read).
    auto& target = const_cast<Row&>(r);
    // The added places are null until the detail fills them. The keys were bound before this, from
    // the shorter row.
    target.values.resize(m_dataCount);
    if (d.next()) {
        for (int c = 0; c < d.columnCount(); ++c) {
            // Matched by name, as the detail may return its columns in another order. Columns the
            // list already had are renewed as well.
            const Field* f = findField(d.columnName(c));
            if (f && f->isData()) target.values[f->m_dataIndex] = readColumn(d, c, *f);
        }
    }
    // Also set when no row came back, so the query is not repeated at each read. If it throws, the
    // row stays incomplete and the next read tries again.
    target.complete = true;
}

void RecordSet::open()
{
    if (isActive()) return;
    if (beforeOpen) beforeOpen(*this);
    if (hasDatabase() && m_sql.trimmed().isEmpty()) throw DataSetError(QStringLiteral("Comando SQL não definido"));
    emit aboutToReset();
    if (hasDatabase()) {
        try {
            loadFromQuery();
        } catch (...) {
            // aboutToReset has gone out, so its counterpart must follow on failure too, or views
            // would stay in the middle of a reset.
            emit rowsReset();
            throw;
        }
    } else {
        // Without a database, opening starts with no rows and just fixes the positions of the
        // defined fields.
        reindex();
        m_rows.clear();
    }
    m_buffer.clear();
    m_assigned.clear();
    // The position is complete before rowsReset goes out. That signal comes while the state is not
    // yet Browse; stateChanged follows it.
    m_cur = m_rows.empty() ? -1 : 0;
    m_bof = true;
    m_eof = m_rows.empty();
    emit rowsReset();
    setState(DataSetState::Browse);
    emit currentChanged(m_cur);
    emit fieldChanged(nullptr);
    if (afterOpen) afterOpen(*this);
    if (afterScroll) afterScroll(*this);
}

int RecordSet::appendRows(const QString& sql, const Params& params)
{
    checkActive();
    if (isEditing()) throw DataSetError(QStringLiteral("Registro em edição"), DataSetErrorReason::Other);
    Query q(m_db, sql);
    q.bind(params);
    q.exec();
    // Columns are taken by position, so the page must return them in the list's order; the count
    // is what is tested here.
    if (q.columnCount() != m_listed) throw DataSetError(QStringLiteral("A página não tem as colunas da lista"));
    // The page is read whole before m_rows is touched, so an error halfway adds nothing. It also
    // gives the signal its exact range: 20 rows after 50 are 50 to 69.
    std::vector<Row> novas;
    while (q.next()) {
        Row r;
        r.id = newId();
        r.complete = m_detailSql.isEmpty();
        r.values.reserve(m_listed);
        for (int c = 0; c < m_listed; ++c) r.values << readColumn(q, c, *m_fields[std::size_t(c)]);
        novas.push_back(std::move(r));
    }
    if (novas.empty()) return 0;
    const int first = recordCount();
    const int last = first + int(novas.size()) - 1;
    emit rowsAboutToBeAppended(first, last);
    for (Row& r : novas) m_rows.push_back(std::move(r));
    // Rows follow the current one now.
    m_eof = false;
    emit rowsAppended(first, last);
    return int(novas.size());
}

void RecordSet::fetchPage(bool rest)
{
    if (!canFetchMore()) return;
    // Taken off while it runs: a page that fails leaves nothing to fetch
    // rather than a loop of failures.
    NextPage next = std::move(m_nextPage);
    // The state of a moved-from function is unspecified, so it is cleared explicitly.
    m_nextPage = nullptr;
    // Put back when it returned true, a single page was asked for and it did not close the record
    // set. With rest it is not kept.
    if (next(*this, rest) && !rest && isActive()) m_nextPage = std::move(next);
}

// A pending edit is dropped without being posted and without the cancel handlers; post first if it
// has to be kept.
void RecordSet::close()
{
    m_nextPage = nullptr;
    if (!isActive()) return;
    if (beforeClose) beforeClose(*this);
    emit aboutToReset();
    m_rows.clear();
    m_buffer.clear();
    m_assigned.clear();
    m_cur = -1;
    m_bof = m_eof = true;
    setState(DataSetState::Inactive);
    emit rowsReset();
    emit currentChanged(-1);
    emit fieldChanged(nullptr);
    if (afterClose) afterClose(*this);
}

// Follows the order of m_keyFields and leaves out names without a field, so callers that need the
// full key compare the sizes.
QList<Field*> RecordSet::keyFieldList() const
{
    QList<Field*> out;
    for (const QString& k : m_keyFields)
        if (Field* f = findField(k)) out << f;
    return out;
}

void RecordSet::refresh()
{
    checkActive();
    if (isEditing()) post();
    if (!hasDatabase()) return;
    const QList<Field*> keys = keyFieldList();
    // Taken before the reload replaces the rows; they are what finds the current record again.
    QVariantList keyValues;
    for (Field* k : keys) keyValues << k->value();
    const int oldRow = m_cur;
    emit aboutToReset();
    try {
        loadFromQuery();
    } catch (...) {
        emit rowsReset(); // the query failed before anything changed
        throw;
    }
    m_cur = -1;
    if (!keys.isEmpty() && oldRow >= 0) {
        for (int r = 0; r < recordCount() && m_cur < 0; ++r) {
            bool all = true;
            for (int i = 0; i < keys.size() && all; ++i)
                all = sameValue(storedValue(r, keys[i]->m_dataIndex), keyValues[i]);
            if (all) m_cur = r;
        }
    }
    // The record is gone or there is no key: stay near the old position. From index 9 with 7 rows
    // left this gives 6.
    if (m_cur < 0 && !m_rows.empty()) m_cur = qBound(0, oldRow, recordCount() - 1);
    m_bof = m_cur <= 0;
    m_eof = m_rows.empty();
    emit rowsReset();
    emit currentChanged(m_cur);
    emit fieldChanged(nullptr);
    if (afterScroll) afterScroll(*this);
}

// The common end of the moves. A pending edit is posted first, and if that throws the position has
// not changed. The row is clamped to the list; m_bof and m_eof are left to the callers unless
// there are no rows.
void RecordSet::moveTo(int row, bool forceSignal)
{
    checkActive();
    if (isEditing()) post();
    if (m_rows.empty()) {
        m_cur = -1;
        m_bof = m_eof = true;
        return;
    }
    row = qBound(0, row, recordCount() - 1);
    const bool moved = row != m_cur;
    m_cur = row;
    if (moved || forceSignal) {
        emit currentChanged(m_cur);
        emit fieldChanged(nullptr);
        if (afterScroll) afterScroll(*this);
    }
}

// Signals even when already on the first row, as last() does on the last.
void RecordSet::first()
{
    moveTo(0, true);
    m_bof = true;
    m_eof = m_rows.empty();
}

void RecordSet::last()
{
    moveTo(recordCount() - 1, true);
    m_eof = true;
    m_bof = m_rows.empty();
}

// m_eof is set by trying to pass the last row, not by reaching it. With three rows, next() at
// index 2 stays there and sets it, so a loop on eof() still handles the last row.
void RecordSet::next()
{
    checkActive();
    if (isEditing()) post();
    if (m_cur + 1 < recordCount()) {
        moveTo(m_cur + 1);
        m_bof = false;
        m_eof = false;
    } else {
        m_eof = true;
    }
}

void RecordSet::prior()
{
    checkActive();
    if (isEditing()) post();
    if (m_cur > 0) {
        moveTo(m_cur - 1);
        m_bof = false;
        m_eof = false;
    } else {
        m_bof = true;
    }
}

// Stops at either end: from index 1 of three rows, moveBy(5) goes to 2, then sets m_eof and ends.
void RecordSet::moveBy(int n)
{
    if (n > 0)
        while (n-- > 0 && !eof()) next();
    else
        while (n++ < 0 && !bof()) prior();
}

void RecordSet::setRow(int row)
{
    if (m_changing) return;
    moveTo(row);
    // m_eof stays false on the last row as long as there are rows, the same rule next() follows.
    m_bof = m_cur <= 0;
    m_eof = m_rows.empty();
}

// The row's id, not its index, so rows inserted or removed before it do not matter.
// loadFromQuery() gives new ids, so a bookmark does not outlive a refresh(). 0 stands for no row.
RecordSet::Bookmark RecordSet::bookmark() const
{
    if (m_cur < 0 || m_cur >= recordCount()) return 0;
    return m_rows[std::size_t(m_cur)].id;
}

bool RecordSet::bookmarkValid(Bookmark b) const
{
    if (b == 0) return false;
    for (const Row& r : m_rows)
        if (r.id == b) return true;
    return false;
}

bool RecordSet::gotoBookmark(Bookmark b)
{
    for (int i = 0; i < recordCount(); ++i)
        if (m_rows[std::size_t(i)].id == b) {
            setRow(i);
            return true;
        }
    return false;
}

namespace {

// The options count for text comparisons alone: with both set, "AN" finds "Ana". Otherwise the
// wanted value is converted to the field's type and compared by sameValue().
bool matches(const Field& f, const QVariant& stored, const QVariant& wanted, RecordSet::LocateOptions opts)
{
    const bool textual = f.type() == ColumnType::Text || f.type() == ColumnType::Unknown
                         || wanted.metaType().id() == QMetaType::QString;
    if (textual && (opts & (RecordSet::CaseInsensitive | RecordSet::PartialKey))) {
        if (stored.isNull() || !stored.isValid()) return wanted.isNull() || !wanted.isValid();
        const QString s = stored.toString();
        const QString w = wanted.toString();
        const Qt::CaseSensitivity cs = (opts & RecordSet::CaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
        return (opts & RecordSet::PartialKey) ? s.startsWith(w, cs) : s.compare(w, cs) == 0;
    }
    QVariant w = wanted;
    try {
        w = f.convert(wanted);
    } catch (const DataSetError&) {
        // A value that does not fit the type, such as "abc" for an integer, matches no row instead
        // of stopping the search.
        return false;
    }
    return sameValue(stored, w);
}

} // namespace

// Fields are separated by semicolons, with one value for each. It goes to the first row where all
// match and returns false without moving if there is none, though a pending edit has been posted
// by then. It searches the rows loaded so far and fetches no further page.
bool RecordSet::locate(const QString& fieldsText, const QVariantList& values, LocateOptions options)
{
    checkActive();
    if (isEditing()) post();
    const QStringList names = fieldsText.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    if (names.size() != values.size()) throw DataSetError(QStringLiteral("Número de valores difere do de campos"));
    QList<Field*> fs;
    for (const QString& n : names) fs << &fieldByName(n.trimmed());
    for (int r = 0; r < recordCount(); ++r) {
        bool all = true;
        for (int i = 0; i < fs.size() && all; ++i) all = matches(*fs[i], fieldValueAt(r, *fs[i]), values[i], options);
        if (all) {
            setRow(r);
            return true;
        }
    }
    return false;
}

// Like locate() with exact matching, but it neither moves nor posts, so it can be used while
// editing; the edited row is then compared with its buffered values.
QVariant RecordSet::lookup(const QString& fieldsText, const QVariantList& values, const QString& resultField) const
{
    const QStringList names = fieldsText.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    if (names.size() != values.size()) throw DataSetError(QStringLiteral("Número de valores difere do de campos"));
    QList<Field*> fs;
    for (const QString& n : names) fs << &fieldByName(n.trimmed());
    const Field& result = fieldByName(resultField);
    for (int r = 0; r < recordCount(); ++r) {
        bool all = true;
        for (int i = 0; i < fs.size() && all; ++i) all = matches(*fs[i], fieldValueAt(r, *fs[i]), values[i], {});
        if (all) return fieldValueAt(r, result);
    }
    return {};
}

QVariant RecordSet::storedValue(int row, int dataIndex) const
{
    if (row < 0 || row >= recordCount() || dataIndex < 0) return {};
    // The row being edited is read from the buffer, so views and calculated fields see what was
    // typed before it is posted.
    if (isEditing() && row == m_cur) return m_buffer.value(dataIndex);
    // Reading a deferred column costs one query per row, so showing such a column for a whole list
    // is slow.
    if (!m_rows[std::size_t(row)].complete && m_deferredData.value(dataIndex)) completeRow(row);
    return m_rows[std::size_t(row)].values.value(dataIndex);
}

QVariant RecordSet::fieldValueAt(int row, const Field& f) const
{
    switch (f.m_kind) {
    case FieldKind::Data: return storedValue(row, f.m_dataIndex);
    // The function gets a view of the asked row, not the current one, so it works for any row a
    // grid paints.
    case FieldKind::Calculated: return f.m_calc ? f.m_calc(RecordView(*this, row)) : QVariant();
    case FieldKind::Lookup: {
        if (!f.m_lookup) return {};
        const Field* key = findField(f.m_lookupKey);
        // The key may itself be calculated or a lookup, as this calls itself for it; a chain of
        // lookups must not lead back to its start.
        return key ? f.m_lookup(fieldValueAt(row, *key)) : QVariant();
    }
    }
    return {};
}

QVariant RecordSet::valueAt(int row, int fieldIndex) const
{
    if (fieldIndex < 0 || fieldIndex >= fieldCount()) return {};
    return fieldValueAt(row, field(fieldIndex));
}

// An unknown name throws, while an index out of range in the overload above gives null.
QVariant RecordSet::valueAt(int row, const QString& name) const { return fieldValueAt(row, fieldByName(name)); }

QString RecordSet::displayTextAt(int row, int fieldIndex) const
{
    if (fieldIndex < 0 || fieldIndex >= fieldCount()) return {};
    const Field& f = field(fieldIndex);
    return f.displayValue(fieldValueAt(row, f));
}

// Does not start an edit by itself: outside Edit and Insert it throws.
void RecordSet::assign(Field& f, const QVariant& v)
{
    checkActive();
    if (!f.isData()) throw DataSetError(QStringLiteral("O campo '%1' não pode ser modificado").arg(f.displayLabel()));
    checkEditing();
    if (f.m_readOnly) throw DataSetError(QStringLiteral("O campo '%1' não pode ser modificado").arg(f.displayLabel()));
    // Converted before the buffer is touched, so a bad value leaves the field as it was.
    const QVariant value = f.convert(v);
    m_buffer[f.m_dataIndex] = value;
    m_assigned[f.m_dataIndex] = true;
    emit fieldChanged(&f);
    emit rowChanged(m_cur);
    // Runs last, so the handler reads the new value and may assign other fields.
    if (f.onChange) f.onChange(f);
}

void RecordSet::append() { newRecord(-1); }

// The new row takes the current one's place and pushes it down; in an empty set it becomes row 0.
void RecordSet::insert() { newRecord(m_cur < 0 ? 0 : m_cur); }

// The new row stands in m_rows from the start, so views can show it, while its values live in the
// buffer. A negative position means the end.
void RecordSet::newRecord(int at)
{
    checkActive();
    if (!canModify()) throw DataSetError(QStringLiteral("Não é possível modificar um conjunto de dados somente leitura"));
    if (isEditing()) post();
    if (beforeInsert) beforeInsert(*this);
    const int pos = at < 0 ? recordCount() : at;
    const int before = m_cur;
    Changing changing(m_changing);
    Row r;
    r.id = newId();
    for (int i = 0; i < m_dataCount; ++i) r.values << QVariant();
    emit rowAboutToBeInserted(pos);
    m_rows.insert(m_rows.begin() + pos, r);
    m_cur = pos;
    m_buffer = r.values;
    m_assigned = QList<bool>(m_dataCount, false);
    m_bof = m_eof = false;
    emit rowInserted(pos);
    try {
        // Comes before onNewRecord because that handler sets default values, and assign() refuses
        // them outside an edit or insert.
        setState(DataSetState::Insert);
        if (onNewRecord) onNewRecord(*this);
        emit currentChanged(m_cur);
        emit fieldChanged(nullptr);
        if (afterInsert) afterInsert(*this);
    } catch (...) {
        // A new record whose set-up failed (its defaults, or what reacts to
        // the insert state) is withdrawn, so no screen stays in an insert the
        // user never got: back to the record it was on.
        if (m_state == DataSetState::Insert && m_cur == pos) {
            // Withdrawn only while this row is still the one being inserted; a handler may have
            // posted or cancelled it before the exception.
            emit rowAboutToBeRemoved(pos);
            m_rows.erase(m_rows.begin() + pos);
            emit rowRemoved(pos);
            m_cur = m_rows.empty() ? -1 : qBound(0, before, recordCount() - 1);
            m_buffer.clear();
            m_assigned.clear();
            m_bof = m_cur <= 0;
            m_eof = m_rows.empty();
            setState(DataSetState::Browse);
            emit rowChanged(m_cur);
            emit currentChanged(m_cur);
            emit fieldChanged(nullptr);
        }
        throw;
    }
}

// Calling it during an edit or insert does nothing, and on an empty record set it starts a new
// record instead.
void RecordSet::edit()
{
    checkActive();
    if (isEditing()) return;
    if (!canModify()) throw DataSetError(QStringLiteral("Não é possível modificar um conjunto de dados somente leitura"));
    if (m_rows.empty()) {
        append();
        return;
    }
    // The buffer is copied from the row and indexed by all data fields, so the deferred columns
    // must be there first.
    completeRow(m_cur);
    if (beforeEdit) beforeEdit(*this);
    m_buffer = m_rows[std::size_t(m_cur)].values;
    m_assigned = QList<bool>(m_dataCount, false);
    setState(DataSetState::Edit);
    if (afterEdit) afterEdit(*this);
}

bool RecordSet::isModified() const { return isEditing() && m_assigned.contains(true); }

// Writes first and changes the row afterwards. If the write or afterWrite throws, the record stays
// in edit or insert with what was typed, and the user can correct it and post again.
void RecordSet::post()
{
    checkActive();
    checkEditing();
    if (beforePost) beforePost(*this);
    checkEditing(); // a handler may have cancelled
    if (hasDatabase()) {
        // writeInsert() may replace the buffer with what the database returned, and a later error
        // in afterWrite must not leave those values behind.
        const QVariantList typed = m_buffer;
        try {
            if (m_state == DataSetState::Insert) writeInsert();
            else writeUpdate();
            if (afterWrite) afterWrite(*this);
        } catch (...) {
            m_buffer = typed; // what the insert returned goes with the undone write
            throw;
        }
    } else if (afterWrite) {
        afterWrite(*this);
    }
    // Until this line the row keeps its old values, which writeParams() and keyCondition() need to
    // find the record.
    m_rows[std::size_t(m_cur)].values = m_buffer;
    m_assigned.fill(false);
    setState(DataSetState::Browse);
    emit rowChanged(m_cur);
    emit fieldChanged(nullptr);
    if (afterPost) afterPost(*this);
}

// An edit changed nothing but the buffer, so dropping that is enough; an insert must also take its
// row out again.
void RecordSet::cancel()
{
    if (!isEditing()) return;
    if (beforeCancel) beforeCancel(*this);
    Changing changing(m_changing);
    if (m_state == DataSetState::Insert) {
        const int pos = m_cur;
        emit rowAboutToBeRemoved(pos);
        m_rows.erase(m_rows.begin() + pos);
        emit rowRemoved(pos);
        // The row that moved up becomes current. After insert() that is the record the user came
        // from; a cancelled append() lands on the last row.
        m_cur = m_rows.empty() ? -1 : qMin(pos, recordCount() - 1);
    }
    m_buffer.clear();
    m_assigned.clear();
    m_bof = m_cur <= 0;
    m_eof = m_rows.empty();
    setState(DataSetState::Browse);
    emit rowChanged(m_cur);
    emit currentChanged(m_cur);
    emit fieldChanged(nullptr);
    if (afterCancel) afterCancel(*this);
}

void RecordSet::deleteRecord()
{
    checkActive();
    // A record not yet posted is not in the database, so deleting it is the same as cancelling it.
    if (m_state == DataSetState::Insert) {
        cancel();
        return;
    }
    if (m_rows.empty())
        throw DataSetError(QStringLiteral("Operação não pode ser realizada em um conjunto de dados vazio"),
                           DataSetErrorReason::Empty);
    if (!canModify()) throw DataSetError(QStringLiteral("Não é possível modificar um conjunto de dados somente leitura"));
    // The delete handlers and a custom statement may use any column, so the row is read whole
    // first.
    completeRow(m_cur);
    if (m_state == DataSetState::Edit) {
        // A pending edit is given up without the cancel handlers; the deletion works on the stored
        // values.
        m_buffer.clear();
        m_assigned.clear();
        setState(DataSetState::Browse);
    }
    if (beforeDelete) beforeDelete(*this);
    // The database comes first: if it refuses, the row is still in the list.
    if (hasDatabase()) writeDelete();
    Changing changing(m_changing);
    const int pos = m_cur;
    emit rowAboutToBeRemoved(pos);
    m_rows.erase(m_rows.begin() + pos);
    emit rowRemoved(pos);
    m_cur = m_rows.empty() ? -1 : qMin(pos, recordCount() - 1);
    m_bof = m_cur <= 0;
    m_eof = m_rows.empty();
    emit currentChanged(m_cur);
    emit fieldChanged(nullptr);
    if (afterDelete) afterDelete(*this);
    if (afterScroll) afterScroll(*this);
}

// Values are matched to all fields in order, and one standing at a calculated field is skipped:
// with A, a calculated field and B, {1, 0, 2} sets A to 1 and B to 2. Extra values are ignored,
// and fields without a value keep their defaults.
void RecordSet::appendRecord(const QVariantList& values)
{
    append();
    int i = 0;
    for (const auto& f : m_fields) {
        if (i >= values.size()) break;
        if (f->isData()) {
            const QVariant v = f->convert(values[i]);
            // Written straight to the buffer, so there are no field signals or onChange, and a
            // read-only field is filled too.
            m_buffer[f->m_dataIndex] = v;
            m_assigned[f->m_dataIndex] = true;
        }
        ++i;
    }
    post();
}

// Clears the rows in memory alone; nothing is deleted in the database, and the record set stays
// open.
void RecordSet::emptyDataSet()
{
    checkActive();
    if (isEditing()) cancel();
    emit aboutToReset();
    m_rows.clear();
    m_cur = -1;
    m_bof = m_eof = true;
    emit rowsReset();
    emit currentChanged(-1);
    emit fieldChanged(nullptr);
}

// -------------------------------------------------------------------- writes

Params RecordSet::writeParams() const
{
    // Offers a custom statement each data field twice: :name is the buffered value, :old_name the
    // stored one. An UPDATE can thus find its row by :old_id even when the id itself was changed.
    // For an insert the old values are null.
    Params p;
    for (const auto& f : m_fields) {
        if (!f->isData()) continue;
        const QString n = f->m_name.toLower();
        p.insert(n, m_buffer.value(f->m_dataIndex));
        p.insert(QStringLiteral("old_") + n,
                 m_state == DataSetState::Insert ? QVariant() : m_rows[std::size_t(m_cur)].values.value(f->m_dataIndex));
    }
    return p;
}

void RecordSet::writeInsert()
{
    QString sql = m_insertSql;
    Params p;
    if (sql.isEmpty()) {
        if (m_updateTable.isEmpty()) throw DataSetError(QStringLiteral("Não é possível modificar um conjunto de dados somente leitura"));
        QStringList cols, marks;
        for (const auto& f : m_fields) {
            if (!f->inUpdate()) continue;
            const QVariant v = m_buffer.value(f->m_dataIndex);
            if (!v.isValid() || v.isNull()) continue; // the column's default applies
            if (!isIdentifier(f->m_name)) continue;
            // Marks are numbered in step with the columns: a and b give "(a, b) VALUES (:p0,
            // :p1)".
            const QString mark = QStringLiteral("p%1").arg(cols.size());
            cols << f->m_name;
            marks << QLatin1Char(':') + mark;
            p.insert(mark, v);
        }
        sql = cols.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES RETURNING *").arg(m_updateTable)
                             : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) RETURNING *")
                                   .arg(m_updateTable, cols.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    } else {
        p = writeParams();
    }
    Query q(m_db, sql);
    q.bind(p);
    q.exec();
    // A custom statement that returns no row leaves the buffer as typed.
    if (q.columnCount() > 0 && q.next()) {
        // What the database made of the row: its new key and column defaults.
        QVariantList filled = m_buffer;
        for (const auto& f : m_fields) {
            if (!f->isData()) continue;
            const int c = q.columnIndex(f->m_name);
            // Matched by name; a field the result lacks keeps its typed value.
            if (c < 0) continue;
            QVariant v = (f->m_type == ColumnType::Numeric) ? (q.qt().isNull(c) ? QVariant() : QVariant::fromValue(q.money(c)))
                                                            : q.value(c);
            if (f->m_type != ColumnType::Unknown && !v.isNull()) {
                try {
                    v = f->convert(v);
                } catch (const DataSetError&) {
                }
            }
            filled[f->m_dataIndex] = v;
        }
        m_buffer = filled;
    }
}

// Builds the condition from the stored key, not the buffer, so a record whose key was edited is
// still found.
QString RecordSet::keyCondition(Params& p) const
{
    const QList<Field*> keys = keyFieldList();
    // A missing key column must stop the write: a condition with fewer columns could match other
    // records.
    if (keys.isEmpty() || keys.size() != m_keyFields.size())
        throw DataSetError(QStringLiteral("Chave da tabela %1 não definida").arg(m_updateTable));
    QStringList where;
    const Row& old = m_rows[std::size_t(m_cur)];
    for (int i = 0; i < keys.size(); ++i) {
        const QVariant v = old.values.value(keys[i]->m_dataIndex);
        // In SQL "= NULL" matches nothing. A key of 1 and null gives "a = :k0 AND b IS NULL".
        if (v.isNull() || !v.isValid()) {
            where << QStringLiteral("%1 IS NULL").arg(keys[i]->m_name);
        } else {
            where << QStringLiteral("%1 = :k%2").arg(keys[i]->m_name).arg(i);
            // The k names keep clear of the p marks that writeUpdate() puts in the same set.
            p.insert(QStringLiteral("k%1").arg(i), v);
        }
    }
    return where.join(QStringLiteral(" AND "));
}

void RecordSet::writeUpdate()
{
    if (!m_updateSql.isEmpty()) {
        Query q(m_db, m_updateSql);
        q.bind(writeParams());
        q.exec();
        return;
    }
    if (m_updateTable.isEmpty()) throw DataSetError(QStringLiteral("Não é possível modificar um conjunto de dados somente leitura"));
    QStringList sets;
    Params p;
    for (const auto& f : m_fields) {
        // Columns that were not assigned stay out, so another user's change to them is not
        // overwritten.
        if (!f->inUpdate() || !m_assigned.value(f->m_dataIndex) || !isIdentifier(f->m_name)) continue;
        const QString mark = QStringLiteral("p%1").arg(sets.size());
        sets << QStringLiteral("%1 = :%2").arg(f->m_name, mark);
        p.insert(mark, m_buffer.value(f->m_dataIndex));
    }
    if (sets.isEmpty()) return; // nothing assigned: nothing to write
    const QString where = keyCondition(p);
    Query q(m_db, QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                      .arg(m_updateTable, sets.join(QStringLiteral(", ")), where));
    q.bind(p);
    q.exec();
    // No row matched the key. The exception passes through post(), which leaves the edit open.
    if (q.rowsAffected() == 0) throw RecordNotFound();
}

void RecordSet::writeDelete()
{
    if (!m_deleteSql.isEmpty()) {
        Query q(m_db, m_deleteSql);
        Params p;
        for (const auto& f : m_fields) {
            if (!f->isData()) continue;
            const QVariant v = m_rows[std::size_t(m_cur)].values.value(f->m_dataIndex);
            p.insert(f->m_name.toLower(), v);
            // Nothing is being edited at this point, so both names carry the stored value.
            p.insert(QStringLiteral("old_") + f->m_name.toLower(), v);
        }
        q.bind(p);
        q.exec();
        return;
    }
    if (m_updateTable.isEmpty()) throw DataSetError(QStringLiteral("Não é possível modificar um conjunto de dados somente leitura"));
    Params p;
    const QString where = keyCondition(p);
    Query q(m_db, QStringLiteral("DELETE FROM %1 WHERE %2").arg(m_updateTable, where));
    q.bind(p);
    // The affected rows are not counted here, so a record already gone is no error and just leaves
    // the list.
    q.exec();
}

QVariant lookupValue(const RecordSet& list, const QString& keyField, const QVariant& key, const QString& resultField)
{
    // Gives null where lookup() would throw for an unknown field. A null key gives null without a
    // search, even if the list has a row with a null key.
    if (!list.isActive() || key.isNull() || !list.findField(keyField) || !list.findField(resultField)) return {};
    return list.lookup(keyField, {key}, resultField);
}

} // namespace lavrix::db
