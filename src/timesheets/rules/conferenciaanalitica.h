#pragma once
// The analytic billing check per lawyer put together from the entries read:
// lawyer, billing type (contract type and currency), client, client account
// and entry, with hour and value totals that separate normal from extra
// activities.
#include "timesheets/data/conferenciaanalitica.h"

#include "core/routines/datas.h"

#include <QString>
#include <vector>

namespace lavrix::timesheets {

// An extra activity: the date is not a working day (holidays included), or
// the contract holds a positive rate of the lawyer's group for the
// entry's activity code.
bool HoraExtra(const LinhaConferencia& l, const core::Feriados& feriados);

// Minutes of recorded and approved time and the value.
struct TotaisConferencia {
    int tempo = 0;
    int aprovado = 0;
    Currency valor;
    void soma(const LinhaConferencia& l);
};

struct EntradaConferencia {
    LinhaConferencia linha;
    bool extra = false;
};

struct ContaConferencia {
    QString codigo, descricao;
    TotaisConferencia total;
    std::vector<EntradaConferencia> entradas; // those with the group rate
};

struct ClienteConferencia {
    QString codigo, nome;
    TotaisConferencia total;
    std::vector<ContaConferencia> contas;
};

// A billing type: the contract type in one currency, with the group rate.
struct TipoConferencia {
    QString tipo, simbolo;
    QString descricao; // type + " - " + currency description + " (" + symbol + ")"
    TotaisConferencia normal, extra, total;
    std::vector<ClienteConferencia> clientes;
};

struct MoedaConferencia {
    QString descricao, simbolo;
    TotaisConferencia total;
};

struct AdvogadoConferencia {
    QString codigo, nome;
    std::vector<TipoConferencia> tipos;
    std::vector<MoedaConferencia> moedas; // "Total Geral do Advogado"
};

// Every lawyer with entries, in the order read. Entries whose contract lacks
// the group rate count only in their client and account totals.
std::vector<AdvogadoConferencia> MontaConferenciaAnalitica(const std::vector<LinhaConferencia>& linhas,
                                                           const core::Feriados& feriados);

} // namespace lavrix::timesheets
