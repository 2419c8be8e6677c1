#pragma once
// TDatam_fin: the cached finance lists the finance screens look codes up in
// and bind their drop-down lists to (bank and cash accounts, cost sectors,
// entry types), each with every row ordered by code. Installed at start as
// the program's core::ModuloFinanceiro; the start sequence, a user switch
// and a reconnection open and close it.
#include "core/datamodule/modulofinanceiro.h"
#include "platform/money/currency.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace lavrix::payables {

// Who owns an account of another company (stored as the number).
enum class DonoConta { Nenhum = 0, Cliente = 1, Advogado = 2 };

struct ContaBancaria {
    QString codigo;
    QString descricao;
    QString agencia;
    QString conta;
    QString contato;
    Currency saldo;
    QDateTime dtFecha;
    bool daEmpresa = false;
    bool caixa = false;
    bool ativo = true;
    QString moeda;
    DonoConta contaPertence = DonoConta::Nenhum;
    QString codCliente;
    QString codAdvogado;
};

struct SetorCusto {
    QString codigo;
    QString descricao;
    Currency saldoAnt;
    QDateTime dataFech;
    bool ativo = true;
};

struct TipoLancamento {
    QString codigo;
    QString descricao;
    QString tipo;   // "P" payable, "R" receivable
    bool ativo = true;
    QString custo;
    QString tipol;    // "Débito" / "Crédito"
    QString descExt;  // description indented by the code's level
};

class DatamFin : public core::ModuloFinanceiro {
public:
    // Opens Tbanco, Tsetor and Ttipo, in that order, on the program's
    // connection.
    void Inicia() override;
    // Closes the three lists.
    void Fecha() override;

    bool aberto() const { return m_aberto; }
    const QList<ContaBancaria>& Tbanco() const { return m_bancos; }
    // The sectors; only the active ones while filtraSetoresAtivos is on.
    QList<SetorCusto> Tsetor() const;
    const QList<TipoLancamento>& Ttipo() const { return m_tipos; }

    // On while a cost-sector list is open under SetorCustoInativo = 1.
    void filtraSetoresAtivos(bool ligado) { m_soAtivos = ligado; }

    // A typed entry-type code located in Ttipo.
    std::optional<TipoLancamento> localizaTipo(const QString& codigo) const;

private:
    QList<ContaBancaria> m_bancos;
    QList<SetorCusto> m_setores;
    QList<TipoLancamento> m_tipos;
    bool m_aberto = false;
    bool m_soAtivos = false;
};

// The installed module, or nullptr before registerPayables.
DatamFin* datamFin();

} // namespace lavrix::payables
