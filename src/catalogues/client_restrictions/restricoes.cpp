/*
 * Encodes the areas of a client restriction as text, builds its dated notes, and decides who may
 * switch it off and which restrictions apply to a client code. The area letters and their order
 * are shared by montaStatus, areasDoStatus and restricoesValidas.
 */
#include "catalogues/client_restrictions/restricoes.h"

#include "core/access/accesscodes.h"
#include "core/routines/cpfcnpj.h"
#include "platform/db/query.h"
#include "platform/ui/prompt.h"
#include "ui_common/acesso.h"

namespace lavrix::catalogues {

// A letter's position is the area's index in the lists of marks. Reordering shifts what each mark
// means, and removing a letter makes stored statuses lose that area.
const QString& letrasAreas()
{
    static const QString l = QStringLiteral("RMPBDACTE");
    return l;
}

// Marks at positions 0 and 2 give "R1P1"; unmarked areas leave no trace.
QString montaStatus(const QList<bool>& marcadas)
{
    QString s;
    for (qsizetype i = 0; i < letrasAreas().size() && i < marcadas.size(); ++i)
        if (marcadas.at(i)) s += letrasAreas().at(i) + QStringLiteral("1");
    return s;
}

QList<bool> areasDoStatus(const QString& status)
{
    QList<bool> r(letrasAreas().size(), false);
    // Reads the letter of each pair and ignores the digit, so "M1D1" marks positions 1 and 4.
    // Unknown letters are skipped.
    for (qsizetype i = 0; i < status.size(); i += 2) {
        const qsizetype a = letrasAreas().indexOf(status.at(i));
        if (a >= 0) r[a] = true;
    }
    return r;
}

// Splits at the first separator; without one the whole text is the code and the name is empty.
QPair<QString, QString> SeparaCodigoNome(const QString& resultado)
{
    const qsizetype p = resultado.indexOf(QChar(0x00A8));
    if (p < 0) return {resultado, QString()};
    return {resultado.left(p), resultado.mid(p + 1)};
}

bool codigoParteValido(const QString& codigo)
{
    // Eight characters pass by length alone, the size of the CNPJ root that restricoesValidas also
    // searches.
    if (codigo.size() == 8) return true;
    return core::ConfereCPFCNPJCampo(codigo);
}

QString acrescentaLinha(const QString& texto, TipoLinha tipo, const QDateTime& quando, const QString& usuario,
                        const QString& digitado)
{
    const QString momento = quando.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    QString linha;
    switch (tipo) {
    case TipoLinha::Nota:
        linha = QStringLiteral("--- Em ") + momento + QStringLiteral(" por ") + usuario + QStringLiteral(" ---  ");
        break;
    case TipoLinha::Desativacao:
        linha = QStringLiteral("*** Restricao Desativada em ") + momento + QStringLiteral(" por ") + usuario
                + QStringLiteral(" ***  ");
        break;
    case TipoLinha::Ativacao:
        linha = QStringLiteral("*** Restricao Ativada em ") + momento + QStringLiteral(" por ") + usuario
                + QStringLiteral(" ***  ");
        break;
    }
    // The line break goes in only between entries, so the first one starts the text.
    return (texto.isEmpty() ? QString() : texto + QStringLiteral("\r\n")) + linha + digitado;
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
    // An empty table gives 1.
    return db.scalar(QStringLiteral("SELECT COALESCE(MAX(Numero), 0) + 1 FROM Rirod_Restric")).toInt();
}

QList<int> restricoesValidas(db::Database& db, const QString& codigo, const QStringList& areas)
{
    // A 14-character code also finds restrictions recorded for its first eight characters; others
    // search for themselves twice.
    const QString raiz = codigo.size() == 14 ? codigo.left(8) : codigo;
    db::Query q = db.select(QStringLiteral("SELECT Numero, Restricao, Status FROM Rirod_Restric "
                                          "WHERE Valida = 1 AND (CPF = :codigo OR CPF = :raiz) ORDER BY Numero"),
                           {{QStringLiteral("codigo"), codigo}, {QStringLiteral("raiz"), raiz}});
    QList<int> r;
    while (q.next()) {
        // Type "I" is listed only when one of the given areas matches; other types always are.
        bool mostra = q.text(QStringLiteral("Restricao")) != QLatin1String("I");
        const QString status = q.text(QStringLiteral("Status"));
        for (const QString& a : areas)
            if (!a.isEmpty() && areasDoStatus(status).value(letrasAreas().indexOf(a.at(0)))) mostra = true;
        if (mostra) r << q.value(QStringLiteral("Numero")).toInt();
    }
    return r;
}

} // namespace lavrix::catalogues
