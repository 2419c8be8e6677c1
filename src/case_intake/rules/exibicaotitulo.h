#pragma once
// What the "Títulos" tab shows of a title: the situation of its card, the
// filing items, the outcome items, and for its return situation the item,
// the date's label and the fields that show.
#include <QString>
#include <QStringList>
#include <optional>

namespace lavrix::case_intake {

// "AB" ABERTO, "DA" FAT. EM DBT. AUTOMÁTICO, anything else DESCONHECIDO.
QString SituacaoTitulo(const QString& situaCartao);

// The items of "Ajuizamento:" and of the filed panel's "Situação:", with
// the stored codes at the same positions; -1 for a code without item.
const QStringList& ItensAjuizamento();
const QStringList& CodigosAjuizamento();
const QStringList& ItensSituacaoAjuizamento();
const QStringList& CodigosSituacaoAjuizamento();
int IndiceCodigo(const QStringList& codigos, const QString& codigo);

// The return situation (TipoBaixa) as the return panel shows it.
struct ExibicaoRetorno {
    int indice = -1;          // item of the list box; -1 none
    bool mostraData = false;  // Dat_TipoBaixa
    QString rotuloData;
    bool mostraArrecadacao = false; // Dat_Complemento, Val_Recebido, Val_Remun
    bool mostraMotivo = false;      // reason of a cancelled collection
};
const QStringList& ItensTipoBaixa();
const QList<int>& CodigosTipoBaixa();
ExibicaoRetorno ExibeRetorno(std::optional<int> tipoBaixa);

// The reasons for cancelling a collection: codes and items.
const QStringList& CodigosMotivoCancelamento();
const QStringList& ItensMotivoCancelamento();

} // namespace lavrix::case_intake
