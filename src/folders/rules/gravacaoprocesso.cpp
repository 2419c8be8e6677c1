#include "folders/rules/gravacaoprocesso.h"

#include "core/routines/datas.h"
#include "core/routines/processos.h"
#include "platform/db/sqltext.h"
#include "platform/text/texthelpers.h"

namespace lavrix::folders {

using ::lavrix::text::s;
using ::lavrix::text::texto;

bool VerificaDatasProcesso(const db::RecordSet& ds)
{
    const bool nova = ds.state() == db::DataSetState::Insert;
    for (const auto& [campo, rotulo] : {std::pair{"D_Data_Ent", "Data de entrada:"}, std::pair{"D_Data_Sai", "Data de saída:"}}) {
        const db::Field& f = ds.fieldByName(QString::fromLatin1(campo));
        if (texto(f.value()) == texto(f.oldValue()) && !nova) continue;
        if (f.value().isNull()) continue;
        core::CampoData c;
        c.rotulo = s(rotulo);
        c.valor = f.value();
        c.valorAntigo = f.oldValue();
        c.inserindo = nova;
        if (!core::VerificaDataPassadaCampo(c, true, true, true)) return false;
    }
    return true;
}

void AjustaVaraProcesso(db::RecordSet& ds, bool varaSeparada,
                        const std::function<QString(const QString& tipo)>& descricaoTipo)
{
    if (varaSeparada) {
        const QString tipo = texto(ds.value(s("cod_vara"))).trimmed();
        if (tipo.isEmpty()) {
            ds.setValue(s("D_Vara"), QVariant());
            return;
        }
        db::Database db = ds.database();
        ds.setValue(s("D_Vara"), core::LocalizaOuCriaVara(db, tipo, descricaoTipo(tipo), texto(ds.value(s("num_vara")))));
        return;
    }
    const QString vara = texto(ds.value(s("D_Vara"))).trimmed();
    if (vara.isEmpty()) {
        ds.setValue(s("cod_vara"), QVariant());
        ds.setValue(s("num_vara"), QVariant());
        return;
    }
    ds.setValue(s("cod_vara"), core::TipoDaVara(vara));
    const int n = core::NumeroDaVara(vara);
    ds.setValue(s("num_vara"), n < 0 ? QVariant() : QVariant(n));
}

bool identificacaoProcessoMudou(const IdentificacaoProcesso& antes, const IdentificacaoProcesso& depois)
{
    return antes.instancia != depois.instancia || antes.tribunal != depois.tribunal ||
           db::soNumeros(antes.numero) != db::soNumeros(depois.numero);
}

std::optional<dados::MudancaChaveProcesso> MudancaChaveDoProcesso(db::RecordSet& ds)
{
    if (ds.state() == db::DataSetState::Insert || texto(ds.value(s("ChavePluvoRobot"))).trimmed().isEmpty())
        return std::nullopt;
    const db::Field& inst = ds.fieldByName(s("D_Codigo_Inst"));
    const db::Field& trib = ds.fieldByName(s("D_Tribunal"));
    const db::Field& num = ds.fieldByName(s("D_NumPrc"));
    const IdentificacaoProcesso antes{texto(inst.oldValue()), texto(trib.oldValue()), texto(num.oldValue())};
    const IdentificacaoProcesso depois{texto(inst.value()), texto(trib.value()), texto(num.value())};
    if (!identificacaoProcessoMudou(antes, depois)) return std::nullopt;
    dados::MudancaChaveProcesso m;
    m.chave = texto(ds.fieldByName(s("ChavePluvoRobot")).oldValue());
    m.numero = db::soNumeros(antes.numero);
    m.instancia = antes.instancia;
    m.codigo = ds.value(s("D_Codigo")).toLongLong();
    m.sigla = texto(ds.value(s("SiglaPluvoRobot")));
    m.mudouTribunal = antes.tribunal != depois.tribunal;
    db::Database db = ds.database();
    if (const auto h = dados::chaveAnteriorProcesso(db, db::soNumeros(depois.numero), depois.instancia, m.sigla)) {
        // The key this number had before comes back with it.
        m.achouHistorico = true;
        ds.setValue(s("SiglaPluvoRobot"), h->sigla);
        ds.setValue(s("ChavePluvoRobot"), h->chave);
    }
    return m;
}

} // namespace lavrix::folders
