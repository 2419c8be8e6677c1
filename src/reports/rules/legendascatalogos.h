#pragma once
// The captions of the report catalogues by installation: the value captions
// the main data module keeps for the installation (probable, arbitrated and
// final values, loss possibility and probability), the names the firm gave
// its three free fields, and the tax firm's word table. Applied once to the
// session's catalogues (TdmRelatorios::Inicia).
#include "core/datamodule/consultasdados.h"
#include "reports/data/catalogos.h"

#include <QString>

namespace lavrix::reports {

struct AjustesLegendas {
    QString instalacao;
    core::LegendasValor legendas;     // core::legendas() after core::Labels()
    QString camposConfig[3];          // CampoConfig1Nome .. CampoConfig3Nome of Rirod_Default_
};

// The value captions: folders ValorProvavel, ValorPCausaCorrigido
// (+ " Corrigido"), ValorProvavelTributoTotal (+ " dos Tributos (Total)"),
// ValorCond, ValorFinal, Psucesso (loss possibility); objects
// ValorProvavelObjeto, ValorCondenadoObjeto, ValorFinalObjeto (+ " do
// Objeto"), the corrected ones (+ " do Objeto (Corrigido)") and Psucesso
// (loss probability). Both the printed and the list captions change.
void aplicaLegendasValor(Catalogo& catalogo, const core::LegendasValor& legendas);

// Config1 .. Config3 of the folders take the free fields' names in the
// field lists; a name blank after trimming gives the field name.
void aplicaCamposConfig(Catalogo& catalogo, const QString (&nomes)[3]);

// The word table of the tax firm, applied to one caption of a view, in this
// order: every "Objeto" "Tributo", every "objeto" "tributo", in the lawsuits
// every "Tribunal" "Juízo", in the objects "Descrição" (whole) becomes
// "Justificativa", "Pólo" (whole) "Contingência", every "Outra Parte"
// "Parte Adversa", "Identificador do Cliente" (whole) "CAF/CPT/OS".
// Case-sensitive; every occurrence.
QString legendaTributos(const QString& legenda, VisaoRelatorio visao);

// The word table on every field (printed and list captions), then, on the
// list captions only, Rito "Situação do Processo" and a field whose caption
// is "Pólo" "Contingência".
void aplicaPalavrasTributos(Catalogo& catalogo);

// The catalogue of a view with every rule of the installation applied.
Catalogo montaCatalogo(VisaoRelatorio visao, const AjustesLegendas& ajustes);

} // namespace lavrix::reports
