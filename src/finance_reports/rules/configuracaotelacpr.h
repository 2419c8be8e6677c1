#pragma once
// How the financial filter screen sets itself up for a report kind, an
// installation profile, the parameters and the user's accesses: captions,
// items, defaults, what is shown, hidden, enabled and locked. The screen
// applies it; nothing here touches a widget.
#include "finance_reports/record/filtrofinanceiro.h"

#include <QSet>
#include <QString>
#include <QStringList>

namespace lavrix::finance_reports {

struct AmbienteTelaCPR {
    QString perfil;              // installation profile
    bool multiplasMoedas = false;
    bool mostraDesconto = false; // parameter MostraDesconto
    bool subStatusCPR = false;   // parameter SubStatusCPR
    // The silent accesses of the tipobox rule.
    bool acessoD2 = false, acessoM2 = false, acessoR2 = false;
};

struct ConfiguracaoTelaCPR {
    QString titulo;
    QStringList itensDataUse;
    QStringList itensOrdem;
    int statusInicial = kStatusTodas;
    // tipobox: the item and whether it is locked.
    int tipoInicial = 0;
    bool tipoTravado = false;
    bool checkirrfMarcado = false;
    bool statusHabilitado = true;   // StatusBox and excludoc
    bool retrato = false;
    bool painelFiltros = false;     // the saved-filter panel
    bool painelMoedas = false;      // p_conversao_moeda, else chbValores
    bool conversaoReais = true;     // chbValores offered
    QString legendaEmpreendimento = QStringLiteral("Empreendimento");
    bool mostraProcesso = false;    // Edit4
    bool mostraObs = false;         // edtObs
    bool mostraTitulo = false;      // edtTitulo
    bool mostraSubStatus = false;
    bool recusaDataInvalida = false;
    QSet<QString> visiveis;         // shown by the kind
    QSet<QString> ocultos;          // hidden by the kind
};

ConfiguracaoTelaCPR configuraTelaCPR(TipoRelatorioFin tipo, const AmbienteTelaCPR& a);

// The tipobox the accesses impose: 1 payables only, 2 receivables only, 0
// free (with "D2", or both or neither of "M2" and "R2").
int tipoImpostoPorAcesso(bool d2, bool m2, bool r2);

} // namespace lavrix::finance_reports
