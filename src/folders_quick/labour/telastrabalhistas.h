#pragma once
// The labour-case screen and the two labour registries in the screen
// registry, and the labour service the case folder screen asks.
namespace lavrix::folders_quick {

// Entries of "TFrm_Pastas_Trabalhista": "Inserir(folder code,folder id)"
// and "ListarRegistro(folder code,labour id)". The registries open without
// an entry; "TFrm_Cadastro_Trabalhista_Categoria" with "modo(2)" is the
// rule editor's modal mode.
void registraTelasTrabalhistas();

} // namespace lavrix::folders_quick
