/*
 * Stores, changes, deletes and moves rows of Rirod_Distribuicao while keeping each folder's marks
 * and its mirrored columns in step. insere and altera write a row's plain columns first and leave
 * the two marks to marca, which settles them against the folder's other rows and then, through
 * conclui, reaches espelhaPasta. apaga and transfere change rows in bulk and call espelhaPasta
 * themselves. These four open their own transaction; marca, conclui and espelhaPasta open none and
 * work inside the caller's. A record set that writes rows by itself joins the same path through
 * the hooks liga installs.
 */
#include "folders/lawsuits/servicodistribuicao.h"

#include "core/routines/processos.h"
#include "platform/dataset/recordset.h"
#include "platform/db/query.h"
#include "platform/db/sqlcondition.h"
#include "platform/db/sqltext.h"
#include "platform/text/texthelpers.h"

#include <QRegularExpression>

#include <memory>

namespace lavrix::folders {

namespace {

using ::lavrix::text::s;

// The columns a writer may give (D_Codigo comes from the database).
const QStringList& colunasGravaveis()
{
    // The spelling here is the one colunaValida answers, and insere and altera look the marks up
    // by exactly these names, so the case of "D_Atual" and "D_Origem" must stay as it is in both
    // places.
    static const QStringList c{
        s("Codigo_Comp"),     s("id_pasta"),          s("D_Codigo_Inst"),   s("D_NumPrc"),
        s("D_Protocolo"),     s("D_Data_Ent"),        s("D_Data_Sai"),      s("D_Atual"),
        s("D_Origem"),        s("D_UF"),              s("D_Comarca"),       s("D_Tribunal"),
        s("D_Vara"),          s("cod_vara"),          s("num_vara"),        s("D_Obs"),
        s("CodMov"),          s("Situacao"),          s("d_ultimo_evento"), s("d_data_ult_evento"),
        s("hectares"),        s("chaveSync"),         s("PluvoRobotID"),    s("PluvoDataUlt"),
        s("ChavePluvoRobot"), s("SiglaPluvoRobot"),   s("PluvoMsg"),        s("PluvoErro"),
        s("D_NumPrc_Sonumeros"), s("D_Protocolo_Sonumeros")};
    return c;
}

// A column named by a writer: one of the lawsuit's own or another column the
// table has (a copy carries every column); anything else is refused.
QString colunaValida(db::Database& db, const QString& nome)
{
    // Case is ignored but the listed spelling is returned: "d_atual" comes back as "D_Atual",
    // which lets the case-sensitive take() in insere and altera find it. Two keys that differ just
    // in case thus collapse into one column, the later in key order winning.
    for (const QString& c : colunasGravaveis())
        if (c.compare(nome, Qt::CaseInsensitive) == 0) return c;
    // The name is joined into the SQL text, since a column cannot be bound, so it must be a plain
    // identifier and exist in the table. D_Codigo is refused here; insere drops that key before
    // asking, while altera lets the exception through.
    if (nome.compare(s("D_Codigo"), Qt::CaseInsensitive) != 0 && db::isIdentifier(nome) &&
        db.columnExists(s("Rirod_Distribuicao"), nome))
        return nome;
    throw std::invalid_argument("coluna de Rirod_Distribuicao desconhecida: " + nome.toStdString());
}

// A missing or null mark counts as unmarked, and a number other than 0 as marked.
bool marcadoServicodistribuicao(const QVariant& v) { return v.isValid() && !v.isNull() && v.toInt() != 0; }

} // namespace

QString MensagemSemAtual() { return s("É necessário que uma das distribuições seja marcada como \"Atual\"."); }

QString MensagemApagaAtual()
{
    return s("É necessário que uma das distribuições seja marcada como \"Atual\". Troque a distribuição atual e depois "
             "apague esta distribuição.");
}

int ValidaNumeracaoUnica(const QString& numero)
{
    // Each separator is optional on its own, so "0001234-56.2020.8.26.0100" and its bare 20 digits
    // both pass the format. Text such as "123/2020" does not, and gives 2 before the check digits
    // are looked at.
    static const QRegularExpression unificado(s("^\\d{7}-?\\d{2}\\.?\\d{4}\\.?\\d\\.?\\d{2}\\.?\\d{4}$"));
    const QString t = numero.trimmed();
    if (!unificado.match(t).hasMatch()) return 2;
    return core::ValidaNumeroCNJ(t) ? 1 : 0;
}

// The update leaves the row's value as it was and is run for the row lock, which lasts until the
// transaction ends. It must therefore run inside the caller's transaction, before the counts that
// depend on the other rows.
void ServicoDistribuicao::travaPasta(const QString& pasta)
{
    // Writers of one folder's lawsuits take turns on the folder row.
    m_db.exec(s("UPDATE Rirod_Pastas SET Codigo_Comp = Codigo_Comp WHERE Codigo_Comp = :p"), {{s("p"), pasta}});
}

// Expects the row to be stored already. With rows 10 (current) and 11, marking 11 current first
// clears 10 and then sets 11, while unmarking 10 is refused because no other current row remains.
// The answer can differ from the argument, as a folder's first row becomes current even when atual
// came in false.
bool ServicoDistribuicao::marca(const QString& pasta, qlonglong codigo, bool nova, bool atual, bool origem)
{
    travaPasta(pasta);
    const db::Params p{{s("p"), pasta}, {s("d"), codigo}};
    if (nova) {
        // A folder's first lawsuit is its current one.
        if (m_db.scalar(s("SELECT COUNT(*) FROM Rirod_Distribuicao WHERE Codigo_Comp = :p AND D_Codigo <> :d"), p).toInt() == 0)
            atual = true;
    } else if (!atual &&
               m_db.scalar(s("SELECT COUNT(*) FROM Rirod_Distribuicao WHERE Codigo_Comp = :p AND D_Atual = 1 "
                             "AND D_Codigo <> :d"),
                           p)
                       .toInt() == 0) {
        // altera has already written the row's other columns by now; the exception leaves it
        // before its commit.
        throw RegraDistribuicao(MensagemSemAtual());
    }
    // The other rows give their marks up before this one takes them, because the partial unique
    // indexes would refuse two marked rows of a folder even for a moment.
    if (atual)
        m_db.exec(s("UPDATE Rirod_Distribuicao SET D_Atual = 0 WHERE Codigo_Comp = :p AND D_Atual = 1 AND D_Codigo <> :d"), p);
    if (origem)
        m_db.exec(s("UPDATE Rirod_Distribuicao SET D_Origem = 0 WHERE Codigo_Comp = :p AND D_Origem = 1 AND D_Codigo <> :d"),
                  p);
    db::Params m = p;
    m.insert(s("a"), atual ? 1 : 0);
    m.insert(s("o"), origem ? 1 : 0);
    m_db.exec(s("UPDATE Rirod_Distribuicao SET D_Atual = :a, D_Origem = :o WHERE D_Codigo = :d AND Codigo_Comp = :p"), m);
    conclui(pasta, codigo);
    return atual;
}

int ServicoDistribuicao::transfere(const QString& origem, const QString& destino)
{
    db::Transaction t(m_db);
    travaPasta(origem);
    travaPasta(destino);
    const db::Params d{{s("p"), destino}};
    // Each mark is settled separately and before the move, so the unique indexes hold when the
    // rows arrive. If the destination has a current row but no origin row, a moved row that held
    // both marks loses D_Atual and keeps D_Origem.
    for (const char* marca : {"D_Atual", "D_Origem"}) {
        const QString coluna = QString::fromLatin1(marca);
        if (m_db.scalar(s("SELECT COUNT(*) FROM Rirod_Distribuicao WHERE Codigo_Comp = :p AND ") + coluna + s(" = 1"), d)
                .toInt() > 0)
            m_db.exec(s("UPDATE Rirod_Distribuicao SET ") + coluna + s(" = 0 WHERE Codigo_Comp = :o AND ") + coluna +
                          s(" = 1"),
                      {{s("o"), origem}});
    }
    // Here id_pasta is replaced whatever it held, because the old value belongs to the folder
    // being left; conclui fills it just when null.
    const int movidas =
        m_db.exec(s("UPDATE Rirod_Distribuicao SET Codigo_Comp = :p, "
                    "id_pasta = (SELECT P.id_pasta FROM Rirod_Pastas P WHERE P.Codigo_Comp = :p) WHERE Codigo_Comp = :o"),
                  {{s("p"), destino}, {s("o"), origem}});
    // The origin has no rows left after the move, so its mirror takes the branch without a current
    // row. When nothing moved, neither folder record is touched.
    if (movidas > 0) {
        espelhaPasta(origem);
        espelhaPasta(destino);
    }
    t.commit();
    return movidas;
}

void ServicoDistribuicao::conclui(const QString& pasta, qlonglong codigo)
{
    // Runs after the row is stored and before the mirror. A value the writer gave for id_pasta is
    // kept.
    m_db.exec(s("UPDATE Rirod_Distribuicao SET id_pasta = (SELECT P.id_pasta FROM Rirod_Pastas P "
                "WHERE P.Codigo_Comp = Rirod_Distribuicao.Codigo_Comp) WHERE D_Codigo = :d AND id_pasta IS NULL"),
              {{s("d"), codigo}});
    espelhaPasta(pasta);
}

// Recomputes the digits of all the folder's rows, so values a writer gives for the two digit
// columns are overwritten here. It then copies the current row to the folder record, relying on
// there being at most one, since just the first row read is used.
void ServicoDistribuicao::espelhaPasta(const QString& pasta)
{
    const db::Params p{{s("p"), pasta}};
    m_db.exec(s("UPDATE Rirod_Distribuicao SET D_NumPrc_Sonumeros = SoNumeros(D_NumPrc), "
                "D_Protocolo_Sonumeros = SoNumeros(D_Protocolo) WHERE Codigo_Comp = :p"),
              p);
    db::Query q = m_db.select(s("SELECT D_NumPrc, D_UF, D_Comarca, D_Codigo_Inst, D_Tribunal, D_Vara, num_vara, cod_vara "
                                "FROM Rirod_Distribuicao WHERE Codigo_Comp = :p AND D_Atual = 1"),
                              p);
    db::Params v = p;
    if (q.next()) {
        const QString numero = q.value(0).toString();
        v.insert(s("n"), numero);
        v.insert(s("ns"), db::soNumeros(numero));
        v.insert(s("uf"), q.value(1).toString());
        v.insert(s("c"), q.value(2).toString());
        // The court codes are passed on as variants rather than texts, so that a null in the row
        // is handed over as null and not turned into a text.
        v.insert(s("i"), q.value(3));
        v.insert(s("t"), q.value(4));
        v.insert(s("v"), q.value(5));
        v.insert(s("nv"), q.value(6));
        v.insert(s("cv"), q.value(7));
    } else {
        // No current row left: texts emptied, codes null.
        v.insert(s("n"), QString(""));
        v.insert(s("ns"), QString(""));
        v.insert(s("uf"), QString(""));
        v.insert(s("c"), QString(""));
        for (const char* k : {"i", "t", "v", "nv", "cv"}) v.insert(s(k), QVariant());
    }
    m_db.exec(s("UPDATE Rirod_Pastas SET NumPrc1 = :n, NumPrc1_Sonumeros = :ns, UF = :uf, Comarca = :c, Instancia = :i, "
                "Tribunal = :t, Varas = :v, num_varas = :nv, cod_varas = :cv, DtHoraAtualizacaoReg = ") +
                  m_db.dialect().now() + s(" WHERE Codigo_Comp = :p"),
              v);
}

qlonglong ServicoDistribuicao::insere(const QVariantMap& valores)
{
    // This lookup is case-sensitive, unlike the column check below, so the caller must spell the
    // key exactly Codigo_Comp. A blank folder code is refused before the transaction begins.
    const QString pasta = valores.value(s("Codigo_Comp")).toString();
    if (pasta.trimmed().isEmpty()) throw std::invalid_argument("Codigo_Comp vazio");
    db::Transaction tr(m_db);
    QVariantMap v;
    for (auto it = valores.cbegin(); it != valores.cend(); ++it)
        if (it.key().compare(s("D_Codigo"), Qt::CaseInsensitive) != 0) v.insert(colunaValida(m_db, it.key()), it.value());
    // The marks are stored by marca, once the row exists.
    const bool atual = marcadoServicodistribuicao(v.take(s("D_Atual")));
    const bool origem = marcadoServicodistribuicao(v.take(s("D_Origem")));
    QStringList cols, marcas;
    db::Params p;
    int i = 0;
    // Names and placeholders are built in step: the first column gets :v0, the second :v1, and so
    // on. Codigo_Comp is among them, so the list is not empty.
    for (auto it = v.cbegin(); it != v.cend(); ++it, ++i) {
        cols << it.key();
        marcas << s(":v") + QString::number(i);
        p.insert(s("v") + QString::number(i), it.value());
    }
    const qlonglong codigo = m_db.scalar(s("INSERT INTO Rirod_Distribuicao (") + cols.join(s(", ")) + s(") VALUES (") +
                                             marcas.join(s(", ")) + s(") RETURNING D_Codigo"),
                                         p)
                                 .toLongLong();
    // Called with nova true, after the insert has given the row its key, because marca excludes
    // that key when it counts and clears the folder's other rows.
    marca(pasta, codigo, true, atual, origem);
    tr.commit();
    return codigo;
}

void ServicoDistribuicao::altera(const QString& pasta, qlonglong codigo, const QVariantMap& valores)
{
    db::Transaction tr(m_db);
    QVariantMap v;
    for (auto it = valores.cbegin(); it != valores.cend(); ++it) {
        const QString c = colunaValida(m_db, it.key());
        // The folder code is dropped, so a row cannot change folder here; transfere does that and
        // refreshes both mirrors.
        if (c != s("Codigo_Comp")) v.insert(c, it.value());
    }
    db::Query q = m_db.select(s("SELECT D_Atual, D_Origem FROM Rirod_Distribuicao WHERE D_Codigo = :d AND Codigo_Comp = :p"),
                              {{s("p"), pasta}, {s("d"), codigo}});
    // A code that is not in this folder changes nothing and raises no error.
    if (!q.next()) {
        tr.commit();
        return;
    }
    // A mark the caller left out keeps its stored value. Changing just D_Vara on the current row
    // gives atual true, so marca does not take the change for an unmarking.
    const bool atual = v.contains(s("D_Atual")) ? marcadoServicodistribuicao(v.take(s("D_Atual"))) : marcadoServicodistribuicao(q.value(0));
    const bool origem = v.contains(s("D_Origem")) ? marcadoServicodistribuicao(v.take(s("D_Origem"))) : marcadoServicodistribuicao(q.value(1));
    // When just the marks were given, nothing is left to set and an UPDATE with an empty SET list
    // would be invalid SQL.
    if (!v.isEmpty()) {
        QStringList sets;
        db::Params p{{s("p"), pasta}, {s("d"), codigo}};
        int i = 0;
        for (auto it = v.cbegin(); it != v.cend(); ++it, ++i) {
            sets << it.key() + s(" = :v") + QString::number(i);
            p.insert(s("v") + QString::number(i), it.value());
        }
        m_db.exec(s("UPDATE Rirod_Distribuicao SET ") + sets.join(s(", ")) + s(" WHERE D_Codigo = :d AND Codigo_Comp = :p"),
                  p);
    }
    marca(pasta, codigo, false, atual, origem);
    tr.commit();
}

int ServicoDistribuicao::apaga(const QString& pasta, const QList<qlonglong>& codigos)
{
    if (codigos.isEmpty()) return 0;
    db::Transaction tr(m_db);
    travaPasta(pasta);
    QVariantList lista;
    for (qlonglong c : codigos) lista << c;
    const db::SqlCondition em = db::SqlCondition::in(s("D_Codigo"), lista);
    db::Params p = em.params();
    p.insert(s("p"), pasta);
    // total counts all the folder's rows, listed or not, while atuais counts the current ones
    // among those listed. With rows 10 (current) and 11, deleting 11 is allowed and deleting 10 is
    // refused; if 10 is the folder's sole row it may go, and the mirror is then emptied.
    const int total = m_db.scalar(s("SELECT COUNT(*) FROM Rirod_Distribuicao WHERE Codigo_Comp = :p"), p).toInt();
    const int atuais =
        m_db.scalar(s("SELECT COUNT(*) FROM Rirod_Distribuicao WHERE Codigo_Comp = :p AND D_Atual = 1") + em.andClause(), p)
            .toInt();
    if (atuais > 0 && total > 1) throw RegraDistribuicao(MensagemApagaAtual());
    // The folder is part of the condition, so a listed code that belongs to another folder is left
    // alone and not counted.
    const int apagadas = m_db.exec(s("DELETE FROM Rirod_Distribuicao WHERE Codigo_Comp = :p") + em.andClause(), p);
    if (apagadas > 0) espelhaPasta(pasta);
    tr.commit();
    return apagadas;
}

void ServicoDistribuicao::liga(db::RecordSet& rs)
{
    // The marks are written by marca after the row, so that the unique
    // indexes never see two marked rows of a folder.
    for (const char* nome : {"D_Atual", "D_Origem"}) {
        db::Field* f = rs.findField(QString::fromLatin1(nome));
        if (!f) f = &rs.addField(QString::fromLatin1(nome), db::ColumnType::Integer);
        f->setInUpdate(false);
    }
    // The insert reads the row back, marks included (as stored: unmarked),
    // so the marks the writer settled on are kept from its beforePost on.
    struct Marcas {
        bool atual = false, origem = false;
    };
    // Shared by the two hooks below, which outlive this call; beforePost fills it and afterWrite
    // reads it for the same row.
    auto marcas = std::make_shared<Marcas>();
    // The previous hook is captured before the assignment replaces it and runs first, so marks it
    // changes are the ones kept.
    rs.beforePost = [antes = rs.beforePost, marcas](db::RecordSet& r) {
        if (antes) antes(r);
        marcas->atual = marcadoServicodistribuicao(r.value(s("D_Atual")));
        marcas->origem = marcadoServicodistribuicao(r.value(s("D_Origem")));
    };
    // This hook replaces an afterWrite set earlier, as it does not wrap it the way beforePost is
    // wrapped.
    rs.afterWrite = [marcas](db::RecordSet& r) {
        const bool atual = ServicoDistribuicao(r.database())
                               .marca(r.value(s("Codigo_Comp")).toString(), r.value(s("D_Codigo")).toLongLong(),
                                      r.state() == db::DataSetState::Insert, marcas->atual, marcas->origem);
        // The record set shows what marca settled on: a folder's first lawsuit posted unmarked
        // reads back as current.
        r.setValue(s("D_Atual"), atual ? 1 : 0);
        r.setValue(s("D_Origem"), marcas->origem ? 1 : 0);
    };
}

} // namespace lavrix::folders
