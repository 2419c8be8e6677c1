#pragma once
// The send options of a slip e-mail run: what each message carries, whose
// unit's mail configuration applies and whether a read confirmation is
// asked; with the checks of the options dialog's confirmation.
#include "platform/db/database.h"

#include <QList>
#include <QString>

namespace lavrix::bankslips {

struct TOpcaoEnvio {
    bool Boleto = false;
    bool NFSe = false;
    bool Fatura = false;
    bool Cancelado = true;   // nothing confirmed: the run stops
    QString Unidade;         // Rirod_Unidade.Codigo, empty for none
};

// What the options dialog answers once it has closed.
struct ResultadoOpcoesEnvio {
    TOpcaoEnvio opcao;
    bool SolicitaConfirmacao = false;
};

// The checked options as the confirmation lists them: " Boleto,", " NFSe,"
// and " Fatura," in that order, the last character dropped.
QString ListaOpcoesEnvio(bool boleto, bool nfse, bool fatura);
// "Deseja realmente enviar " + the list + " ?".
QString PerguntaOpcoesEnvio(bool boleto, bool nfse, bool fatura);

// "Fatura" is offered only with GravarFaturaNoGed; it starts checked when
// FaturaWordPadrao is on with a text as well.
struct OfertaFaturaEnvio {
    bool visivel = false;
    bool marcada = false;
};
OfertaFaturaEnvio OfertaFatura(bool gravarFaturaNoGed, bool faturaWordPadrao, const QString& textoFaturaWordPadrao);

struct UnidadeEnvio {
    QString codigo;
    QString descricao;
};
// Every business unit by description.
QList<UnidadeEnvio> CarregarUnidadesEnvio(db::Database& db);

} // namespace lavrix::bankslips
