#pragma once
// The rules of the commission links: a commission payable points to the
// receivable that earned it through Origem_cpr. What a search needs before
// it runs, the status a commission takes when it is linked and the history
// lines of a link and of its removal.
#include <QDateTime>
#include <QString>
#include <optional>

namespace lavrix::payables {

// The date a search filters on ("  Data a usar  ", in the list's order).
enum class DataVinculo { Competencia = 0, Vencimento = 1, Programacao = 2, Baixa = 3, Digitacao = 4 };

// The refusal of a search with "Usar Datas" and a date missing; nullopt
// when the search may run.
std::optional<QString> VerificaDatasVinculo(bool usarDatas, const QDate& inicio, const QDate& fim);

// The status of a commission linked to a receivable of the status listed:
// 2 ("Liberado p/ Baixa") when the receivable is settled (4) and the
// commission waits for a department or the directors (0, 1); else its own.
int StatusComissaoVinculada(int statusReceber, int statusComissao);

// "Comissão incluída por <user> em dd/mm/yyyy hh:mm:ss" and "Comissão
// removida por …", each after a line break, to append to the history.
QString LinhaVinculoComissao(bool incluida, const QString& usuario, const QDateTime& momento);

} // namespace lavrix::payables
