/*
 * Holds the rules for client notes as free functions that keep no state between calls.
 * montaStatus() and areasDoStatus() convert between ticks and text, and both rely on the letter
 * order of letrasAreas(), where a tick's position is its letter's position. The remaining
 * functions split picked text, check codes and rights, and query the notes.
 */
#include "catalogues/screens/restricoes.h"

#include "core/access/accesscodes.h"
#include "core/routines/cpfcnpj.h"
#include "platform/db/query.h"
#include "platform/ui/prompt.h"
#include "ui_common/acesso.h"
#include "ui_common/restricoescliente.h"

namespace lavrix::catalogues {

const QString& letrasAreas()
{
    static const QString l = QStringLiteral("RMPBDACTE");
    return l;
}

QString montaStatus(const QList<bool>& marcadas)
{
    QString s;
    // Stops at the shorter of the two: missing ticks count as off, surplus ones are ignored.
    for (qsizetype i = 0; i < letrasAreas().size() && i < marcadas.size(); ++i)
        if (marcadas.at(i)) s += letrasAreas().at(i) + QStringLiteral("1");
    return s;
}

QList<bool> areasDoStatus(const QString& status)
{
    QList<bool> r(letrasAreas().size(), false);
    // Steps over letter and digit pairs: "M1E1" reads M at 0 and E at 2, setting positions 1 and
    // 8. Unknown letters are skipped.
    for (qsizetype i = 0; i < status.size(); i += 2) {
        const qsizetype a = letrasAreas().indexOf(status.at(i));
        if (a >= 0) r[a] = true;
    }
    return r;
}

QPair<QString, QString> SeparaCodigoNome(const QString& resultado)
{
    const qsizetype p = resultado.indexOf(QChar(0x00A8));
    if (p < 0) return {resultado, QString()};
    return {resultado.left(p), resultado.mid(p + 1)};
}

bool codigoParteValido(const QString& codigo)
{
    if (codigo.size() == 8) return true;
    return core::ConfereCPFCNPJCampo(codigo);
}


bool podeDesativar(const QString& desativar, const QString& status, const QString& autor, const QString& usuario)
{
    if (desativar != QLatin1String("A")
        && !ui_common::acessoPermitido(QString::fromLatin1(core::access::AdministradorTeste)))
        return false;
    if (desativar == QLatin1String("U") && autor != usuario) {
        ui::error(QStringLiteral("Usuário não tem permissão para desativar. Peça ao responsavel por esta que a desative."));
        return false;
    }
    return ui_common::acessoPermitido(status);
}

int proximoNumero(db::Database& db)
{
    // An empty table gives NULL, turned into 0, so the first number is 1; after 41 comes 42.
    return db.scalar(QStringLiteral("SELECT COALESCE(MAX(Numero), 0) + 1 FROM Rirod_Restric")).toInt();
}

QList<int> restricoesValidas(db::Database& db, const QString& codigo, const QStringList& areas)
{
    return ui_common::restricoesValidas(db, codigo, areas);
}

} // namespace lavrix::catalogues
