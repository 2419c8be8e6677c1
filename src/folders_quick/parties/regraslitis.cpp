#include "folders_quick/parties/regraslitis.h"

#include "platform/db/query.h"

#include <QRegularExpression>

namespace lavrix::folders_quick {

namespace {

const QString kPasta = QStringLiteral("pasta");

bool ehAutor(const QString& s) { return s == QLatin1String("autor") || s == QLatin1String("co-autor"); }
bool ehReu(const QString& s) { return s == QStringLiteral("réu") || s == QStringLiteral("co-réu"); }

// Pole 0 with a defendant, pole 1 with a plaintiff (the strict rule of the
// duplicate question, where a folder without pole counts nothing).
bool outroLadoEstrito(const QString& nomeStatus, const QVariant& polo)
{
    const std::optional<int> p = poloDaPasta(polo);
    const QString s = statusMinusculo(nomeStatus);
    return (p == 0 && ehReu(s)) || (p == 1 && ehAutor(s));
}

void acrescentaPasta(QStringList& pastas, const QString& pasta)
{
    if (!pastas.contains(pasta)) pastas << pasta;
}

} // namespace

std::optional<int> poloDaPasta(const QVariant& polo)
{
    if (polo.isNull() || !polo.isValid()) return std::nullopt;
    bool ok = false;
    const int p = polo.toInt(&ok);
    if (!ok || p < 0 || p > 3) return std::nullopt;
    return p;
}

QString statusMinusculo(const QString& nome)
{
    QString s = nome;
    for (QChar& c : s)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) c = QChar(c.unicode() + 32);
    return s;
}

bool doOutroLado(const QString& nomeStatus, std::optional<int> polo)
{
    if (!polo) return true;
    const QString s = statusMinusculo(nomeStatus);
    return (*polo == 1 && ehAutor(s)) || (*polo == 0 && ehReu(s));
}

QString textoOutraParte(db::Database& db, const QString& pasta, std::optional<int> polo, const FormaOutraParte& forma)
{
    QString texto;
    const auto entrada = [&](const QString& a, const QString& b, const QString& status) {
        if (!doOutroLado(status, polo)) return;
        if (forma.pulaVazias && a.isEmpty() && b.isEmpty() && status.isEmpty()) return;
        texto += forma.separador + a + QStringLiteral(" - ") + b + QStringLiteral(" - ") + status;
    };
    const QString nome = forma.nomeFantasia ? QStringLiteral("COALESCE(C.Nome, C.Razao)") : QStringLiteral("C.Razao");
    db::Query c = db.select(QStringLiteral("SELECT %1 AS nome, L.Cliente, S.nome AS status FROM Rirod_Litis L "
                                          "LEFT JOIN Rirod_CliFor C ON C.Codigo = L.Cliente "
                                          "LEFT JOIN rirod_status_litis S ON S.codigo = L.codigo_status "
                                          "WHERE L.Codigo_Comp = :pasta ORDER BY L.L_Id")
                               .arg(nome),
                           {{kPasta, pasta}});
    while (c.next())
        entrada(c.text(QStringLiteral("nome")), c.text(QStringLiteral("Cliente")), c.text(QStringLiteral("status")));
    db::Query n = db.select(QStringLiteral("SELECT N.Nome, N.CPF_CNPJ, S.nome AS status FROM Rirod_Litis_NaoCliente N "
                                          "LEFT JOIN rirod_status_litis S ON S.codigo = N.codigo_status "
                                          "WHERE N.Codigo_Comp = :pasta ORDER BY N.LNC_Id"),
                           {{kPasta, pasta}});
    while (n.next())
        entrada(n.text(QStringLiteral("Nome")), n.text(QStringLiteral("CPF_CNPJ")), n.text(QStringLiteral("status")));
    return texto;
}

QString removeEntradaOutraParte(const QString& texto, const QString& entrada)
{
    QString s = texto;
    if (!entrada.isEmpty()) s.remove(entrada);
    QStringList linhas;
    for (const QString& l : s.trimmed().split(QRegularExpression(QStringLiteral("[\r\n]")), Qt::SkipEmptyParts))
        if (!l.trimmed().isEmpty()) linhas << l;
    return linhas.join(QLatin1Char('\r'));
}

bool setorCopiaOutraParte(db::Database& db, const QString& setor, bool exato)
{
    if (setor.isEmpty()) return false;
    const QString sql = exato ? QStringLiteral("SELECT COUNT(*) FROM Rirod_Setor WHERE Codigo = :s AND Flag_LitisNaoCliOP = 1")
                              : QStringLiteral("SELECT COUNT(*) FROM Rirod_Setor WHERE Codigo LIKE :s AND Flag_LitisNaoCliOP = 1");
    return db.scalar(sql, {{QStringLiteral("s"), setor}}).toInt() > 0;
}

QStringList pastasComLitisconsorteCliente(db::Database& db, const QString& clientePasta, const QString& cliente)
{
    QStringList pastas;
    db::Query q = db.select(QStringLiteral("SELECT P.Codigo_Comp, P.polo, S.nome AS status FROM Rirod_Pastas P "
                                          "INNER JOIN Rirod_Setor ST ON ST.Codigo = P.Setor "
                                          "INNER JOIN Rirod_Litis L ON L.Codigo_Comp = P.Codigo_Comp "
                                          "LEFT JOIN rirod_status_litis S ON S.codigo = L.codigo_status "
                                          "WHERE P.Cliente = :cli AND ST.Flag_LitisNaoCliOP = 1 AND L.Cliente = :litis "
                                          "ORDER BY P.Codigo_Comp"),
                           {{QStringLiteral("cli"), clientePasta}, {QStringLiteral("litis"), cliente}});
    while (q.next())
        if (outroLadoEstrito(q.text(QStringLiteral("status")), q.value(QStringLiteral("polo"))))
            acrescentaPasta(pastas, q.text(QStringLiteral("Codigo_Comp")));
    return pastas;
}

QStringList pastasComLitisconsorteNaoCliente(db::Database& db, const QString& clientePasta, const QString& pasta,
                                             const QString& cpfCnpj, const QString& nome)
{
    QStringList pastas;
    db::Query q = db.select(QStringLiteral("SELECT P.Codigo_Comp, P.polo, S.nome AS status FROM Rirod_Pastas P "
                                          "INNER JOIN Rirod_Setor ST ON ST.Codigo = P.Setor "
                                          "INNER JOIN Rirod_Litis_NaoCliente N ON N.Codigo_Comp = P.Codigo_Comp "
                                          "LEFT JOIN rirod_status_litis S ON S.codigo = N.codigo_status "
                                          "WHERE P.Cliente = :cli AND P.Codigo_Comp <> :pasta "
                                          "AND ST.Flag_LitisNaoCliOP = 1 AND (N.CPF_CNPJ = :cpf OR N.Nome = :nome) "
                                          "ORDER BY P.Codigo_Comp"),
                           {{QStringLiteral("cli"), clientePasta},
                            {kPasta, pasta},
                            {QStringLiteral("cpf"), cpfCnpj},
                            {QStringLiteral("nome"), nome}});
    while (q.next())
        if (outroLadoEstrito(q.text(QStringLiteral("status")), q.value(QStringLiteral("polo"))))
            acrescentaPasta(pastas, q.text(QStringLiteral("Codigo_Comp")));
    return pastas;
}

QString perguntaLitisconsorteExistente(const QStringList& pastas)
{
    QString s = QStringLiteral("Este Litisconsorte já existe para a(s) referida(s) pasta(s) ");
    for (const QString& p : pastas) s += QStringLiteral(" - ") + p;
    return s + QStringLiteral(". Deseja continuar?");
}

bool pastaTemLitisconsortes(db::Database& db, const QString& pasta)
{
    return db.scalar(QStringLiteral("SELECT (SELECT COUNT(*) FROM Rirod_Litis WHERE Codigo_Comp = :pasta) + "
                                    "(SELECT COUNT(*) FROM Rirod_Litis_NaoCliente WHERE Codigo_Comp = :pasta)"),
                     {{kPasta, pasta}})
               .toInt()
           > 0;
}

bool naoClienteDuplicado(db::Database& db, const QString& pasta, const QString& nome, const QString& cpfCnpj,
                         const QVariant& lncId)
{
    db::Params p{{kPasta, pasta}, {QStringLiteral("nome"), nome}, {QStringLiteral("cpf"), cpfCnpj}};
    QString sql = QStringLiteral("SELECT COUNT(*) FROM Rirod_Litis_NaoCliente WHERE Codigo_Comp = :pasta AND Nome = :nome "
                                 "AND COALESCE(CPF_CNPJ, '') = :cpf");
    if (!lncId.isNull()) {
        sql += QStringLiteral(" AND LNC_Id <> :id");
        p.insert(QStringLiteral("id"), lncId);
    }
    return db.scalar(sql, p).toInt() > 0;
}

QString BuscaLitisconsorcioPasta(db::Database& db, const QString& pasta)
{
    try {
        return db.scalar(QStringLiteral("SELECT litisconsorcio FROM Rirod_Pastas WHERE Codigo_Comp = :pasta"),
                         {{kPasta, pasta}})
            .toString();
    } catch (const std::exception&) {
        return {};
    }
}

void apagaLitisconsortesPasta(db::Database& db, const QString& pasta)
{
    db.exec(QStringLiteral("DELETE FROM Rirod_Litis WHERE Codigo_Comp = :pasta"), {{kPasta, pasta}});
    db.exec(QStringLiteral("DELETE FROM Rirod_Litis_NaoCliente WHERE Codigo_Comp = :pasta"), {{kPasta, pasta}});
}

} // namespace lavrix::folders_quick
