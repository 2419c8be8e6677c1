#pragma once
// The rows of the bulk dialog "Agenda multi-seleção" and what its buttons do
// to them: assigning a target, clearing assignments, the totals and the two
// batch runs. A row done becomes "ok" and every later run skips it.
#include "platform/db/database.h"

#include <QList>
#include <QString>
#include <functional>

namespace lavrix::agenda {

enum class MarcaLinha { Nenhuma = 0, Atribuida = 1, Recusada = 2 };

struct LinhaMultiSelecao {
    QString id; // the number, "ok" once done
    int ident = 0;
    QString idResponsavel, inseridoPor, prazoPara, pasta, prazo, idDelegar, delegarPara, descricaoPasta, cliente, codMov,
        backOffice;
    MarcaLinha marca = MarcaLinha::Nenhuma;
    bool marcada = false;
    bool feita() const { return id == QLatin1String("ok"); }
};

struct LinhaTotalizador {
    QString idRespo, responsavel;
    int quantidade = 0;
};

// The rows of the given numbers that are still open (no complied entries,
// no protocol tasks; back-office orders only with BackOfficeCumpriOSDelegadas),
// in the database's order. One bound placeholder per number.
QList<LinhaMultiSelecao> CarregaMultiSelecao(db::Database& db, const QList<int>& idents);

// "Aplicar": every checked row is assigned to the lawyer, except a back-office
// order for which preco (the service price text) is empty, which is marked
// refused; then every row is unchecked.
void AplicaDelegacao(QList<LinhaMultiSelecao>& linhas, const QString& codigo, const QString& nome,
                     const std::function<QString(int ident, const QString& codigo)>& preco);
// "Limpar": with a code the rows assigned to it, without one the checked
// rows lose their assignment; then every row is unchecked.
void LimpaDelegacao(QList<LinhaMultiSelecao>& linhas, const QString& codigo);
// "Totalizador": one line per assigned code in order of first appearance,
// then "Total Geral > " with the number of every row.
QList<LinhaTotalizador> Totaliza(const QList<LinhaMultiSelecao>& linhas);

// The outcome of a batch run: the row (0-based) that failed, or -1.
struct ResultadoLote {
    int falha = -1;
    QString mensagem; // the warning of the failure
};
// "Confirmar": delega runs for every row not done with a target; the first
// false marks the row refused and stops. progresso gets each row's position.
ResultadoLote ConfirmaDelegacao(QList<LinhaMultiSelecao>& linhas,
                                const std::function<bool(int ident, const QString& alvo)>& delega,
                                const std::function<void(int)>& progresso = {});
// "Cumprir Prazo": cumpre runs for every checked row not done; on false it
// leaves its reason in motivo (empty: none).
ResultadoLote CumpreLote(QList<LinhaMultiSelecao>& linhas,
                         const std::function<bool(int ident, const QString& codMov, QString& motivo)>& cumpre,
                         const std::function<void(int)>& progresso = {});

} // namespace lavrix::agenda
