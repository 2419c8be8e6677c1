#pragma once
// Settings of the publication import screen: the settings audit row, the
// provider secrets kept sealed in the local settings file and the AASP keys
// of the parameters.
#include "platform/db/database.h"

#include <QString>

namespace lavrix::publications {

// What the settings audit row reports; secrets are never part of it.
struct DadosLogConfiguracao {
    int layout = 2;
    QString ip, usuario, caminho;
    bool retiraZeros = false;
    bool mostraAbaDetalhes = true;
    // Provider fields (by layout).
    QString grupo, usuarioProvedor;
    bool jaImportadas = false;          // "Já importadas" chosen
    QString dataInicio, dataFim, data;  // dd/mm/yyyy
    QString associado;                  // AASP
    bool homologacao = false, somenteNaoConsultadas = false;
};

// The row's text, pieces joined by " - ".
QString TextoLogConfiguracao(const DadosLogConfiguracao& d);
// Inserts the settings audit row of the layout (its item text in Par1).
void GravaLogConfiguracao(db::Database& db, const QString& usuario, const QString& itemLayout, const QString& texto);
// The first IPv4 address of the machine that is not the loopback.
QString IPLocal();

// A secret of the local settings file: a sealed value is opened; a value
// kept scrambled by older versions is restored and rewritten sealed.
QString LeSegredoLocal(const QString& secao, const QString& chave);
void GravaSegredoLocal(const QString& secao, const QString& chave, const QString& valor);
// The AASP key of production (ChaveAASPPro) or homologation (ChaveAASPHom),
// opened when sealed; empty when missing.
QString LeChaveAASP(bool producao);

} // namespace lavrix::publications
