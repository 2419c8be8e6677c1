#pragma once
// The rows of a time-sheet search as an item model for the result grid:
// one column per result column (the field name in the header's UserRole),
// amounts as lavrix::Currency, the status and kind captions beside their
// codes, and the "hh:mm" sums of the times.
#include "timesheets/data/pesquisafichas.h"
#include "timesheets/rules/camposficha.h"

#include "platform/db/query.h"

#include <QStandardItemModel>

namespace lavrix::timesheets {

class ModeloFichas : public QStandardItemModel {
    Q_OBJECT
public:
    explicit ModeloFichas(QObject* parent = nullptr);

    // The caption of status 2 (parameter NomenclaturaFTBloqueado).
    void defineNomeBloqueado(const QString& nome) { m_nomeBloqueado = nome; }
    // The currency ValorM and ValorTM are converted to; empty: they stay 0.
    void defineMoedaConversao(const QString& moeda) { m_moedaConversao = moeda; }
    // Runs the statement and replaces the rows.
    void carrega(db::Database& db, const ConsultaFichas& consulta);
    int coluna(const QString& campo) const; // -1 when absent
    QVariant valor(int linha, const QString& campo) const;
    int numero(int linha) const { return valor(linha, QStringLiteral("Numero")).toInt(); }
    int linhaDoNumero(int numero) const; // -1 when absent
    // The sum of a "hh:mm" column as "hh:mm" (hours may pass 99); empty when zero.
    QString somaHoras(const QString& campo) const;
    // Whether the rows belong to more than one business unit.
    bool variasUnidades() const;

private:
    Currency convertido(db::Database& db, const db::Query& q, const QString& campo) const;

    QString m_nomeBloqueado;
    QString m_moedaConversao;
};

} // namespace lavrix::timesheets
