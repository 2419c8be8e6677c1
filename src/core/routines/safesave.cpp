#include "core/routines/safesave.h"

#include "platform/dataset/recordsetmodel.h"
#include "platform/ui/failure.h"

#include <QAbstractItemView>
#include <QHash>
#include <QRegularExpression>
#include <QWidget>

namespace lavrix::core {

using db::ColumnType;
using db::DataSetState;
using db::Field;
using db::RecordSet;

namespace {

const char* const PendingKeyProperty = "lavrixChaveGravacao";

QHash<QString, QList<ColunaInfo>>& columnCache()
{
    static QHash<QString, QList<ColunaInfo>> cache;
    return cache;
}

QString cleanDefault(QString d)
{
    // PostgreSQL spells casts ('x'::character varying); the stored default
    // text has them, parentheses and quotes removed.
    static const QRegularExpression cast(QStringLiteral("::[a-z ]+(\\([0-9, ]*\\))?"));
    d.remove(cast);
    d.remove(QLatin1Char('(')).remove(QLatin1Char(')')).remove(QLatin1Char('\''));
    return d.trimmed().left(50);
}

// Restores a record set's post handlers when the save leaves, on every path.
struct HandlerGuard {
    RecordSet& ds;
    std::function<void(RecordSet&)> before, after;
    explicit HandlerGuard(RecordSet& d) : ds(d), before(d.beforePost), after(d.afterPost) {}
    ~HandlerGuard()
    {
        ds.beforePost = before;
        ds.afterPost = after;
    }
};

} // namespace

QString tabelaDoComando(const QString& sql)
{
    QString s = sql.toLower();
    s.replace(QLatin1String("\r\n"), QLatin1String(" "));
    s.replace(QLatin1String("\n\r"), QLatin1String(" "));
    s.replace(QLatin1Char('\r'), QLatin1Char(' '));
    s.replace(QLatin1Char('\n'), QLatin1Char(' '));
    s.replace(QLatin1Char('\t'), QLatin1Char(' '));
    s.replace(QLatin1String("  "), QLatin1String(" "));
    if (s.contains(QLatin1String(" join ")) || s.contains(QLatin1String(" inner "))) return {};
    const int from = s.indexOf(QLatin1String("from"));
    const int start = from < 0 ? 0 : from + 4;
    int end = -1;
    for (const char* word : {"where", "group", "having", "order"}) {
        end = s.indexOf(QLatin1String(word), start);
        if (end >= 0) break;
    }
    QString t = end >= 0 ? s.mid(start, end - start) : s.mid(start, 30);
    t = t.trimmed();
    const int blank = t.indexOf(QLatin1Char(' '));
    if (blank >= 0) t = t.left(blank);
    return t.trimmed();
}

QList<ColunaInfo> colunasDaTabela(db::Database& database, const QString& table)
{
    const QString t = table.toLower();
    if (!db::isIdentifier(t)) return {};
    const QString key = database.target().toString() + QLatin1Char('|') + t;
    auto it = columnCache().constFind(key);
    if (it != columnCache().constEnd()) return *it;

    QList<ColunaInfo> cols;
    if (database.engine() == db::Engine::PostgreSQL) {
        db::Query q = database.query(QStringLiteral(
            "SELECT c.column_name, c.is_nullable, c.data_type, c.column_default, c.is_identity, c.character_maximum_length, "
            "c.numeric_precision, c.numeric_scale, "
            "CASE WHEN EXISTS (SELECT 1 FROM pg_constraint k JOIN pg_class r ON r.oid = k.conrelid "
            "  JOIN pg_namespace n ON n.oid = r.relnamespace JOIN pg_attribute a ON a.attrelid = r.oid "
            "  AND a.attnum = ANY (k.conkey) WHERE k.contype = 'f' AND n.nspname = c.table_schema "
            "  AND r.relname = c.table_name AND a.attname = c.column_name) THEN 1 ELSE 0 END AS fk "
            "FROM information_schema.columns c WHERE c.table_schema = current_schema() AND c.table_name = :tabela "
            "ORDER BY c.ordinal_position"),
            {{"tabela", t}});
        q.exec();
        while (q.next()) {
            ColunaInfo c;
            c.coluna = q.text(QStringLiteral("column_name"));
            c.anulavel = q.text(QStringLiteral("is_nullable")) == QLatin1String("YES");
            c.tipo = q.text(QStringLiteral("data_type")).toLower();
            const QString def = q.text(QStringLiteral("column_default"));
            c.identidade = q.text(QStringLiteral("is_identity")) == QLatin1String("YES")
                           || def.startsWith(QLatin1String("nextval("));
            c.padrao = cleanDefault(def);
            c.chaveEstrangeira = q.toInt(QStringLiteral("fk")) != 0;
            c.tamanho = q.toInt(QStringLiteral("character_maximum_length"));
            if (c.tipo == QLatin1String("numeric")) {
                c.precisao = q.toInt(QStringLiteral("numeric_precision"));
                c.escala = q.toInt(QStringLiteral("numeric_scale"));
            }
            cols << c;
        }
    } else {
        // The table name was checked against the identifier pattern above.
        QStringList fks;
        db::Query fk = database.query(QStringLiteral("PRAGMA foreign_key_list(%1)").arg(t));
        fk.exec();
        while (fk.next()) fks << fk.text(QStringLiteral("from")).toLower();
        db::Query q = database.query(QStringLiteral("PRAGMA table_info(%1)").arg(t));
        q.exec();
        while (q.next()) {
            ColunaInfo c;
            c.coluna = q.text(QStringLiteral("name"));
            c.tipo = q.text(QStringLiteral("type")).toLower();
            c.anulavel = q.toInt(QStringLiteral("notnull")) == 0;
            c.padrao = cleanDefault(q.text(QStringLiteral("dflt_value")));
            c.identidade = q.toInt(QStringLiteral("pk")) == 1 && c.tipo.startsWith(QLatin1String("integer"));
            if (c.identidade) c.anulavel = true;
            c.chaveEstrangeira = fks.contains(c.coluna.toLower());
            // SQLite keeps the declared type: "varchar(5)", "char(2)".
            static const QRegularExpression largura(QStringLiteral("^(var)?char(acter)?( varying)?\\s*\\(\\s*(\\d+)\\s*\\)"));
            if (const QRegularExpressionMatch m = largura.match(c.tipo); m.hasMatch()) c.tamanho = m.captured(4).toInt();
            static const QRegularExpression decimal(QStringLiteral("^(numeric|decimal)\\s*\\(\\s*(\\d+)\\s*(,\\s*(\\d+)\\s*)?\\)"));
            if (const QRegularExpressionMatch m = decimal.match(c.tipo); m.hasMatch()) {
                c.precisao = m.captured(2).toInt();
                c.escala = m.captured(4).toInt();
            }
            cols << c;
        }
    }
    columnCache().insert(key, cols);
    return cols;
}

void limpaCacheColunas() { columnCache().clear(); }

void AjustaCamposNulos(RecordSet& ds, const QString& table)
{
    if (!ds.hasDatabase() || !ds.isEditing()) return;
    const QString t = table.isEmpty() ? tabelaDoComando(ds.sql()) : table;
    if (t.isEmpty()) return;
    db::Database database = ds.database();
    for (const ColunaInfo& c : colunasDaTabela(database, t)) {
        Field* f = ds.findField(c.coluna);
        if (!f || !f->isData() || f->isAutoIncrement() || c.identidade || f->isReadOnly()) continue;
        const bool boolean = f->type() == ColumnType::Boolean;
        if ((boolean || !c.anulavel) && f->isNull()) {
            const QString d = c.padrao;
            switch (f->type()) {
            case ColumnType::Text: f->setValue(d); break;
            case ColumnType::Date:
            case ColumnType::DateTime: {
                QVariant v;
                try {
                    v = f->convert(d);
                } catch (const db::DataSetError&) {
                }
                f->setValue(v.isNull() ? QVariant(QDateTime::currentDateTime()) : v);
                break;
            }
            case ColumnType::Integer: {
                bool ok = false;
                const qlonglong n = d.toLongLong(&ok);
                f->setValue(ok ? n : 0);
                break;
            }
            case ColumnType::Numeric:
            case ColumnType::Real: {
                const auto n = Currency::parse(d);
                f->setValue(n ? QVariant::fromValue(*n) : QVariant::fromValue(Currency()));
                break;
            }
            case ColumnType::Boolean: {
                const QString b = d.toLower();
                f->setValue(!(b.isEmpty() || b == QLatin1String("0") || b == QLatin1String("false")
                              || b == QLatin1String("f")));
                break;
            }
            default: break;
            }
        } else if (c.chaveEstrangeira && !f->isNull() && f->asString().trimmed().isEmpty()) {
            f->setValue(QVariant());
        }
    }
}

void AjustaParametrosNulos(db::Database& database, db::Params& params, const QString& sql, const QString& table)
{
    const QString t = table.isEmpty() ? tabelaDoComando(sql) : table;
    if (t.isEmpty()) return;
    for (const ColunaInfo& c : colunasDaTabela(database, t)) {
        if (!c.chaveEstrangeira) continue;
        for (auto it = params.begin(); it != params.end(); ++it) {
            QString name = it.key();
            if (name.startsWith(QLatin1Char(':'))) name.remove(0, 1);
            if (name.compare(c.coluna, Qt::CaseInsensitive) != 0) continue;
            if (!it.value().isNull() && it.value().isValid() && it.value().toString().trimmed().isEmpty())
                it.value() = QVariant();
        }
    }
}

void DefineChaveGravacao(RecordSet& ds, const QString& keyField) { ds.setProperty(PendingKeyProperty, keyField); }

bool SalvaDataSet(RecordSet& ds, const QString& table, bool refresh, const TrataErroGravacao& trataErro)
{
    const auto reporta = [&](const std::exception& e) {
        if (trataErro) trataErro(e);
        else ui::reportException(ds.parent(), e);
    };
    db::Database database = ds.database();
    // The server must answer before anything is touched; the user is told
    // why nothing was saved (a lost connection reaches the error dialog).
    // Inside the caller's transaction the server has answered its statements,
    // and a connection lost since fails the post below, told the same way.
    if (ds.hasDatabase() && database.transactionDepth() == 0) {
        try {
            database.scalar(QStringLiteral("SELECT 1 AS TEST_SERVER"));
        } catch (const std::exception& e) {
            reporta(e);
            return false;
        }
    }
    // A record set that cannot write is a programming error: the caller hears of it.
    if (!ds.canModify())
        throw db::DataSetError(QStringLiteral("Favor verificar as configurações do componente.\n"
                                              "O conjunto de dados não tem tabela nem comandos de gravação."));
    const QString pendingKey = ds.property(PendingKeyProperty).toString();
    ds.setProperty(PendingKeyProperty, QVariant());
    // Nothing being edited: nothing to save, nothing to tell.
    if (!ds.isEditing()) return false;
    // How to find the record again after the refresh.
    const bool inserting = ds.state() == DataSetState::Insert;
    QString rememberedField;
    QVariant rememberedValue;
    Field* pending = pendingKey.isEmpty() ? nullptr : ds.findField(pendingKey);
    if (inserting || pending) {
        for (Field* f : ds.fields()) {
            if (pending ? f == pending : (f->isData() && f->type() == ColumnType::Text && !f->isNull())) {
                rememberedField = f->name();
                rememberedValue = f->value();
                break;
            }
        }
    }
    HandlerGuard guard(ds);
    // The validation, once. A refusal has shown its own message and aborts
    // silently; any other failure of the validation is reported.
    if (guard.before) {
        try {
            guard.before(ds);
        } catch (const ui::Abort&) {
            return false;
        } catch (const std::exception& e) {
            reporta(e);
            return false;
        }
    }
    try {
        ds.beforePost = nullptr;
        ds.afterPost = nullptr;
        // Adjust and post inside our own (nested) transaction.
        if (ds.hasDatabase()) {
            AjustaCamposNulos(ds, table);
            db::Transaction tr(database);
            ds.post();
            tr.commit();
        } else {
            ds.post();
        }
        if (ds.isEditing()) return false;
        // Back to the saved record: by the key its insert returned.
        if (refresh && ds.hasDatabase()) {
            const QVariant key = pending ? pending->value() : QVariant();
            ds.refresh();
            if (pending && !key.isNull()) ds.locate(pending->name(), key);
            else if (inserting && !rememberedField.isEmpty() && !rememberedValue.isNull())
                ds.locate(rememberedField, rememberedValue);
        }
    } catch (const std::exception& e) {
        // The savepoint was rolled back; the user's values stay in the record.
        ds.beforePost = guard.before;
        ds.afterPost = guard.after;
        reporta(e);
        return false;
    }
    // The handlers come back and the after-post handler runs once.
    ds.beforePost = guard.before;
    ds.afterPost = guard.after;
    if (guard.after) guard.after(ds);
    return true;
}

bool GravaDataSet(RecordSet& ds, const QString& table, bool refresh, const TrataErroGravacao& trataErro)
{
    if (!SalvaDataSet(ds, table, refresh, trataErro)) throw ui::Abort();
    return true;
}

bool SalvaRenumerando(RecordSet& ds, const QString& table, const std::function<bool()>& podeRenumerar,
                      const std::function<void()>& renumera, const TrataErroGravacao& trataErro, int tentativas)
{
    for (int tentativa = 0;; ++tentativa) {
        const bool pode = tentativa < tentativas && podeRenumerar && podeRenumerar();
        bool repetido = false;
        const bool gravou = SalvaDataSet(ds, table, true, [&](const std::exception& e) {
            const auto* erro = dynamic_cast<const db::DbError*>(&e);
            if (pode && erro && erro->kind() == db::ErrorKind::UniqueViolation) repetido = true;
            else if (trataErro) trataErro(e);
            else ui::reportException(ds.parent(), e);
        });
        if (gravou) return true;
        if (!repetido) return false;
        if (renumera) renumera();
    }
}

bool ApagaDataSet(RecordSet& ds, bool refresh)
{
    if (!ds.isActive() || ds.isEmpty() || ds.isEditing()) return false;
    try {
        if (ds.hasDatabase()) {
            db::Database database = ds.database();
            db::Transaction tr(database);
            ds.deleteRecord();
            tr.commit();
            if (refresh) ds.refresh();
        } else {
            ds.deleteRecord();
        }
        return true;
    } catch (const std::exception& e) {
        ui::reportException(&ds, e);
        return false;
    }
}

bool RegistroAlterado(const RecordSet& ds)
{
    for (Field* f : ds.fields()) {
        if (!f->isData() || f->isNull()) continue;
        if (f->isMemo()) {
            if (f->asString().trimmed() != f->formatValue(f->oldValue()).trimmed()) return true;
        } else if (!db::sameValue(f->value(), f->oldValue())) {
            return true;
        }
    }
    return false;
}

void FechaDataSetsForm(QWidget* form)
{
    if (!form) return;
    try {
        for (QAbstractItemView* view : form->findChildren<QAbstractItemView*>())
            if (qobject_cast<db::RecordSetModel*>(view->model())) view->setModel(nullptr);
        for (RecordSet* rs : form->findChildren<RecordSet*>()) {
            rs->beforeClose = nullptr;
            rs->afterClose = nullptr;
            try {
                if (rs->isEditing()) rs->cancel();
                rs->close();
            } catch (const std::exception&) {
            }
        }
    } catch (const std::exception&) {
    }
}

bool TrataErroRede(QWidget* form, const std::exception& e)
{
    const auto* dbe = dynamic_cast<const db::DbError*>(&e);
    if (!dbe || dbe->kind() != db::ErrorKind::ConnectionFailed) return false;
    ui::reportException(form, e);
    return true;
}

} // namespace lavrix::core
